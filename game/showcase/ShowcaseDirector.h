#pragma once

#include "engine/core/Weak.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextRenderer.h"
#include "game/character/MovementDustFX.h"
#include "game/character/StatusBar.h"
#include "game/core/BaseScene.h"
#include "game/world/Gate.h"

// Drives the showcase scene, a place for developers to look at the engine's pieces at work:
// the gate closes and opens, the dust puffs take turns, the status bar drains and refills,
// and a crate is thrown up through a one-way platform and lands on it. It is the scene's own
// object, so the game's services are there as in any scene.
class ShowcaseDirector final : public BaseScene {
public:
    bool Do_Initialized() override { return true; }
    bool Do_Release() override { return true; }
    void ReadFields(const engine::TemplateFields& fields) override;
    void Start() override;

private:
    engine::Coroutine CycleGate();
    engine::Coroutine CycleDust();
    engine::Coroutine DrainStatusBar();
    engine::Coroutine ThrowCrate();
    void Caption(const char* text);

    engine::Weak<Gate> _gate;
    engine::Weak<MovementDustFX> _dust;
    engine::Weak<StatusBar> _statusBar;
    engine::Weak<engine::Rigidbody2D> _crate;
    engine::Weak<engine::TextRenderer> _caption;
};
