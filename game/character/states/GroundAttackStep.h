#pragma once

#include "engine/core/Listeners.h"
#include "game/character/CharacterController.h"
#include "game/character/IState.h"

#include <cstdint>
#include <string_view>

// One step of the three-hit ground combo. A press while the step plays buffers the next step
// once the animation is far enough in; when the step ends, the buffered step follows, or the
// run (or a fall, off the ground).
class GroundAttackStep : public IState {
public:
    static constexpr std::string_view ATTACK_SOUND = "평타사운드";

    struct Step {
        CharacterStates::CharacterState tag;
        bool CharacterController::ControllerState::*phase;
        std::int32_t trigger;
        std::int32_t animatorState;
        float bufferThreshold;            // normalised time from which a press is buffered
        CharacterStates::MovementStates next;  // when a press is buffered
        bool fallsOffTheGround;           // the end asks for a fall when nothing is below
        bool pressRestartsTheSwing;       // a press also puts the hit box away again
        std::string_view ATTACK_SHOW;
        std::string_view ATTACK_HIDE;
        std::string_view ATTACK_END;
    };

    void OperateEnter() override;
    void OperateUpdate() override;
    void OperateExit() override;
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e) override;

protected:
    GroundAttackStep(CharacterController& controller, const Step& step, engine::Listeners<>& onEnter,
                     engine::Listeners<>& onExit)
        : IState(step.tag), m_Controller(controller), m_Step(step), m_OnEnter(onEnter), m_OnExit(onExit) {}

private:
    void PrepareSwing();
    void EndAnimation();

    CharacterController& m_Controller;
    const Step& m_Step;
    engine::Listeners<>& m_OnEnter;
    engine::Listeners<>& m_OnExit;
    bool m_Attacking = false;
    bool m_FirstInput = false;
};
