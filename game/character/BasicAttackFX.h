#pragma once

#include "engine/core/Math.h"
#include "game/character/AnimatorEffect.h"

#include <string_view>

// The spark where a ground combo strike lands; the third strike's is bigger, turned at random,
// shakes the camera and rings out.
class BasicAttackFX final : public AnimatorEffect {
public:
    enum class FX { Attack_1 = 0, Attack_2 = 1, Attack_3 = 2 };

    static constexpr std::string_view ATTACK_SOUND = "3타마지막피격음";
    static constexpr std::string_view _animationName_1 = "triggerAttack1";
    static constexpr std::string_view _animationName_2 = "triggerAttack2";
    static constexpr std::string_view _animationName_3 = "triggerAttack3";

    BasicAttackFX() { SetTrigger(_animationName_1); }
    void SetPosition(engine::Vec3 position);
    BasicAttackFX* SetEffect(FX effect);

    FX effectType() const { return _effectType; }

private:
    FX _effectType = FX::Attack_1;
};
