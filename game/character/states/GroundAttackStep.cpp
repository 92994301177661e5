#include "game/character/states/GroundAttackStep.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Event.h"
#include "game/character/CharacterStat.h"
#include "game/character/InteractionSystem.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"

void GroundAttackStep::PrepareSwing() {
    m_Controller.State.*m_Step.phase = true;
    if (const CharacterStat* stat = m_Controller.GetCharacterStat()) m_AttackSpeed = stat->AttackSpeed.GetValue();
    m_Controller.SetAttackCollider(EnumTypes::AttackMotionTypes::GroundAttack);
}

void GroundAttackStep::OperateEnter() {
    if (m_Attacking) {
        if (m_Step.pressRestartsTheSwing) PrepareSwing();
        const engine::Animator* animator = m_Controller.Animator();
        if (animator && animator->currentState().normalizedTime >= m_Step.bufferThreshold && !m_FirstInput)
            m_FirstInput = true;
        if (!m_Step.pressRestartsTheSwing) return;
    } else {
        PrepareSwing();
        m_Attacking = true;
        m_Controller.SetAnimatorTrigger(m_Step.trigger);
        m_Controller.SetAnimatorFloat(ParameterName, m_AttackSpeed);
    }
    m_OnEnter.Invoke();
}

void GroundAttackStep::OperateUpdate() {
    const engine::Animator* animator = m_Controller.Animator();
    if (!animator) return;
    const engine::AnimatorStateInfo state = animator->currentState();
    if (state.shortNameHash == m_Step.animatorState && state.normalizedTime >= 0.99f) EndAnimation();
}

void GroundAttackStep::EndAnimation() {
    using MovementStates = CharacterStates::MovementStates;
    if (m_Step.fallsOffTheGround && !m_Controller.DownRay)
        m_Controller.SetState(MovementStates::Falling);
    else
        m_Controller.SetState(m_FirstInput ? m_Step.next : MovementStates::Moveing);
}

void GroundAttackStep::OperateExit() {
    if (InteractionSystem* interaction = m_Controller.m_interaction()) interaction->DisableWeaponCollider();
    m_Controller.State.*m_Step.phase = false;
    m_Attacking = false;
    m_FirstInput = false;
    m_OnExit.Invoke();
}

void GroundAttackStep::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    InteractionSystem* interaction = m_Controller.m_interaction();
    if (e.name == m_Step.ATTACK_SHOW) {
        Managers::Sound()->Play(EnumTypes::Sound::PlayerMovement, ATTACK_SOUND, 1, 1);
        if (interaction) interaction->EnableWeaponCollider();
    } else if (e.name == m_Step.ATTACK_HIDE) {
        if (interaction) interaction->DisableWeaponCollider();
    } else if (e.name == m_Step.ATTACK_END) {
        EndAnimation();
    }
}
