/*
 * Runs one combo step. OperateEnter serves both the first entry and later presses, told apart by
 * m_Attacking; animation events open and close the hit box, and EndAnimation chooses the next
 * state. OperateExit clears the flags for the next use.
 */
#include "game/character/states/GroundAttackStep.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Event.h"
#include "game/character/HeroTuning.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilsEx.h"

void GroundAttackStep::PrepareSwing() {
    m_Controller.State.*m_Step.phase = true;
    m_Controller.SetAttackCollider(EnumTypes::AttackMotionTypes::GroundAttack);
}

void GroundAttackStep::OperateEnter() {
    if (m_Attacking) {
        if (m_Step.pressRestartsTheSwing) PrepareSwing();
        const engine::Animator* animator = m_Controller.Animator();
        // A press before the threshold is not remembered: with 0.35, one at 0.2 is dropped and one
        // at 0.5 queues the next step until the state is left.
        if (animator && animator->currentState().normalizedTime >= m_Step.bufferThreshold && !m_FirstInput)
            m_FirstInput = true;
        // Without a restart the press ends here, so the enter listeners do not hear of it.
        if (!m_Step.pressRestartsTheSwing) return;
    } else {
        PrepareSwing();
        m_Attacking = true;
        m_Controller.StartSwing(m_Step.trigger);
    }
    m_OnEnter.Invoke();
}

void GroundAttackStep::OperateUpdate() {
    // Ends the step by animation time as well, so it does not depend on the ATTACK_END event
    // alone.
    if (UtilsEx::IsAnimationCompleteByHash(m_Controller.Animator(), m_Step.animatorState, HeroTuning::kSwingEnd)) EndAnimation();
}

void GroundAttackStep::EndAnimation() {
    using MovementStates = CharacterStates::MovementStates;
    // The fall is tested first and so wins over a buffered step.
    if (m_Step.fallsOffTheGround && !m_Controller.DownRay)
        m_Controller.SetState(MovementStates::Falling);
    else
        m_Controller.SetState(m_FirstInput ? m_Step.next : MovementStates::Moveing);
}

void GroundAttackStep::OperateExit() {
    m_Controller.SwitchHitBox(false);
    m_Controller.State.*m_Step.phase = false;
    // Left set, this would make the next entry count as a press, and no swing would start.
    m_Attacking = false;
    m_FirstInput = false;
    m_OnExit.Invoke();
}

void GroundAttackStep::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (e.name == m_Step.ATTACK_SHOW) {
        Managers::Sound().Play(EnumTypes::Sound::PlayerMovement, ATTACK_SOUND, 1, 1);
        m_Controller.SwitchHitBox(true);
    } else if (e.name == m_Step.ATTACK_HIDE) {
        m_Controller.SwitchHitBox(false);
    } else if (e.name == m_Step.ATTACK_END) {
        EndAnimation();
    }
}
