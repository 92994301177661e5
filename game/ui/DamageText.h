#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/render/TextRenderer.h"

#include <string>

// A number that floats up from whoever was hit and fades away: red over the hero, yellow over
// a monster. Each call returns the same object, so a creator chains text, place and colour.
class DamageText final : public engine::Component {
public:
    DamageText* SetText(std::string text);
    DamageText* SetPosition(float x, float y, float z);
    DamageText* SetColor(float r, float g, float b, float a);
    DamageText* SetCharacterHitDamageTextColor() { return SetColor(1, 0, 0, 1); }
    DamageText* SetMonsterHitDamageTextColor() { return SetColor(1, 1, 0, 1); }

    void Start() override;
    void Update() override;
    // _moveSpeed (units per second), _alphaSpeed (per second), _destroyTime (seconds)
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    engine::Coroutine DestroyAfterLifetime();

    float _moveSpeed = 1.2f;
    float _alphaSpeed = 2.5f;
    float _destroyTime = 1.0f;
    engine::Weak<engine::TextRenderer> text;
    engine::Color m_Alpha;
};
