#pragma once

#include "engine/core/Listeners.h"
#include "engine/core/Math.h"
#include "game/character/HeroTuning.h"
#include "game/character/IState.h"

class CharacterController;

// A hit that knocks the hero back: thrown up and away from where it faces, stopped half a
// second later, running again once it lands.
class StateHitting final : public IState {
public:
    static constexpr float KNOCKBACK_POWER = HeroTuning::kKnockbackPower;
    static constexpr float KNOCKBACK_DELAY = HeroTuning::kKnockbackSeconds;

    static inline engine::Listeners<> OnEnterAction;
    static inline engine::Listeners<> OnExitAction;

    explicit StateHitting(CharacterController& controller);
    void OperateEnter() override;
    void OperateUpdate() override;
    void OperateExit() override;

private:
    void Knockback(engine::Vec2 direction, float power, float delay);

    CharacterController& m_Controller;
};
