#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "game/character/ICharacterEffect.h"

#include <string>
#include <string_view>

// The spark where a ground combo strike lands; the third strike's is bigger, turned at random,
// shakes the camera and rings out.
class BasicAttackFX final : public ICharacterEffect {
public:
    enum class FX { Attack_1 = 0, Attack_2 = 1, Attack_3 = 2 };

    static constexpr std::string_view ATTACK_SOUND = "3타마지막피격음";
    static constexpr std::string_view _animationName_1 = "triggerAttack1";
    static constexpr std::string_view _animationName_2 = "triggerAttack2";
    static constexpr std::string_view _animationName_3 = "triggerAttack3";

    ICharacterEffect* Initalized() override;
    void SetPosition(engine::Vec3 position);
    BasicAttackFX* SetEffect(FX effect);
    ICharacterEffect* Show() override;
    ICharacterEffect* Hide() override;

    FX effectType() const { return _effectType; }
    // _parent (reference)
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    engine::Weak<engine::Transform> _parent;
    engine::Weak<engine::Animator> _animator;
    FX _effectType = FX::Attack_1;
    std::string_view _animationName = _animationName_1;
};
