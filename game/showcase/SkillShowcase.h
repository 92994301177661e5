#pragma once

#include "engine/core/Weak.h"
#include "engine/render/TextRenderer.h"
#include "game/core/BaseScene.h"

// Drives the skill showcase scene, where developers watch the hero's active skills: on a floor
// between two walls the hero runs and casts, in turn, the sting dash, the spin, the barrier,
// the guard, the healing strike and the three-step slash, then a combo whose third hit sends a
// sword wave. The caption names what plays.
class SkillShowcase final : public BaseScene {
public:
    bool Do_Initialized() override { return true; }
    bool Do_Release() override { return true; }
    void ReadFields(const engine::TemplateFields& fields) override;
    void Start() override;

private:
    engine::Coroutine Cycle();
    void Caption(const char* text);

    engine::Weak<engine::TextRenderer> _caption;
};
