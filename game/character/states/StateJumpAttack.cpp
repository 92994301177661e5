/*
 * Carries an air slash from its start until a wall, the end of the swing or the ground takes over.
 * Entry tells the listeners, selects the attack collider and starts the swing; animation events
 * open and close the hit box while it plays; exit closes it however the slash ended.
 */
#include "game/character/states/StateJumpAttack.h"

#include "engine/anim/Event.h"
#include "engine/physics/Collider2D.h"
#include "game/character/CharacterController.h"
#include "game/character/HeroTuning.h"
#include "game/core/Hash.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/Tag.h"
#include "game/core/UtilsEx.h"

using MovementStates = CharacterStates::MovementStates;

void StateJumpAttack::OperateEnter() {
    EnterAction.Invoke();
    Managers::Sound().Play(EnumTypes::Sound::PlayerMovement, ATTACK_SOUND, 1, 1);
    m_Controller.SetAttackCollider(EnumTypes::AttackMotionTypes::JumpAttack);
    m_Controller.StartSwing(Hash::Trigger_JumpAttack);
}

void StateJumpAttack::OperateUpdate() {
    // A slash begun from a wall slide gets no running movement.
    if (m_Controller.PrevState() != MovementStates::WallSliping) m_Controller.MoveMovement();
    if (m_Controller.FrontRay && m_Controller.DownRay) {
        const engine::GameObject& ahead = m_Controller.FrontRay->rayHit.collider->gameObject();
        // The front probe can also hit one-way bridges and treasures, which the hero must not
        // slide down.
        if (!ahead.CompareTag(Tag::TAG_ONEWAY_BRIDGE) && !ahead.CompareTag(Tag::TAG_TREASURE)) {
            m_Controller.Flip();
            m_Controller.SetState(MovementStates::WallSliping);
            return;
        }
    }
    // While the portal status holds, neither the end of the swing nor landing changes the state;
    // the wall check above still can.
    if (m_Controller.IsPortalStatus()) return;
    if (UtilsEx::IsAnimationCompleteByHash(m_Controller.Animator(), Hash::Animator_JumpAttack, HeroTuning::kSwingEnd))
        m_Controller.SetState(MovementStates::Falling);
    // Comes after the animation check, so when both hold in one update the run is asked for last.
    if (m_Controller.IsGrounded()) {
        m_Controller.SetState(MovementStates::Moveing);
        m_Controller.SwitchHitBox(false);
    }
}

void StateJumpAttack::OperateExit() {
    ExitAction.Invoke();
    // A wall or the ground can cut the swing short before its hide event, which would leave the
    // hit box on.
    m_Controller.SwitchHitBox(false);
}

void StateJumpAttack::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (e.name == EVENT_JUMP_ATTACK_1_SHOW) m_Controller.SwitchHitBox(true);
    else if (e.name == EVENT_JUMP_ATTACK_1_HIDE) m_Controller.SwitchHitBox(false);
}
