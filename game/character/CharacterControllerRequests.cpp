/*
 * Movement changes happen in two steps: Request or SetState records the wanted state in
 * m_CurrentMovementState, and UpdateMovementState later switches StateMachine to the matching
 * object from _dicState. The buttons turn a press into a request according to the current state,
 * while UpdateState picks running or falling from the ground probes. Since UpdateMovementState
 * runs repeatedly with the same request, its branches guard against entering a state twice. Active
 * skills and wall slides can also switch the machine directly.
 */
#include "game/character/CharacterController.h"

#include "game/character/MovementDustFX.h"

// What the hero is asked to do: the requests, the buttons, and the once-a-frame switch of its state machine.

using MovementStates = CharacterStates::MovementStates;

void CharacterController::Request(MovementStates movementStates) {
    // Asking for the same state twice makes m_PrevState equal to the current one, so the state
    // before it is forgotten.
    m_PrevState = m_CurrentMovementState;
    m_CurrentMovementState = movementStates;
}

void CharacterController::SetState(MovementStates movementStates) {
    // Requests made here are dropped while the hero is in a portal; Request itself has no such
    // check.
    if (IsPortalStatus()) return;
    Request(movementStates);
}

void CharacterController::JumpButtonClick() {
    if (!State.Jumping) return;
    bool jump = false;
    // The first jump from a run needs a count of 0 and the second, in mid-jump, a count of 1. A
    // hero that fell off a ledge may have either. DoubleJumping lands in the default, so it offers
    // no further jump.
    switch (m_CurrentMovementState) {
        case MovementStates::Moveing: jump = m_JumpCount == 0; break;
        case MovementStates::Jumping: jump = m_JumpCount == 1; break;
        case MovementStates::Falling:
        case MovementStates::JumpAttack: jump = m_JumpCount <= 1; break;
        case MovementStates::WallSliping:
        case MovementStates::GroundAttack:
        case MovementStates::GroundAttack2nd:
        case MovementStates::GroundAttack3nd:
        case MovementStates::WallAttack:
        case MovementStates::Skill_Hanging: jump = true; break;
        default: break;
    }
    if (!jump) return;
    // Both jumps are requested as Jumping; JumpingState chooses the double jump from m_JumpCount.
    Request(MovementStates::Jumping);
    // Lets JumpingState act once for this press. The request stays Jumping on later frames, and
    // without this flag a count of 1 would trigger the double jump with no second press.
    m_IsStateReady = true;
}

void CharacterController::AttackButtonClick() {
    switch (m_CurrentMovementState) {
        case MovementStates::Idle:
        case MovementStates::Moveing: Request(MovementStates::GroundAttack); break;
        case MovementStates::Jumping:
        case MovementStates::DoubleJumping:
        case MovementStates::Falling:
        case MovementStates::Skill_Hanging: Request(MovementStates::JumpAttack); break;
        case MovementStates::WallSliping: Request(MovementStates::WallAttack); break;
        case MovementStates::GroundAttack:
        case MovementStates::GroundAttack2nd:
        // Calls OperateEnter directly because SwitchTo refuses a state that is already current, so
        // a repeated press would otherwise be lost.
        case MovementStates::GroundAttack3nd: _dicState.at(m_CurrentMovementState)->OperateEnter(); break;
        default: break;
    }
}

bool CharacterController::SwitchTo(MovementStates key) {
    const auto found = _dicState.find(key);
    // False means nothing was switched: either the key has no state object or that state is
    // already running.
    if (found == _dicState.end() || StateMachine->CurrentState == found->second.get()) return false;
    StateMachine->SetState(*found->second);
    return true;
}

void CharacterController::UpdateMovementState() {
    switch (m_CurrentMovementState) {
        case MovementStates::Null:
        // Dead is entered through DeadState, so nothing is left to do here.
        case MovementStates::Dead: break;
        case MovementStates::Idle:
        case MovementStates::GateOut:
        case MovementStates::GateIn:
            if (SwitchTo(m_CurrentMovementState)) HideDust();
            break;
        case MovementStates::Moveing:
            // The request waits while State.Moveing is down. Leaving when already running matters
            // too, because the steps below overwrite the velocity and must happen only on entry.
            if (!State.Moveing || StateMachine->CurrentState == _dicState.at(MovementStates::Moveing).get()) break;
            SwitchTo(MovementStates::Moveing);
            ShowDust(static_cast<int>(MovementDustFX::FX::Dust_Move));
            // Touching down gives both jumps back, as Landing does.
            m_JumpCount = 0;
            ResetGravityScale();
            break;
        case MovementStates::Hitting:
        case MovementStates::Falling:
        case MovementStates::GroundAttack:
        case MovementStates::GroundAttack2nd:
        case MovementStates::GroundAttack3nd:
            // Tested before HideDust so that the dust is hidden on entry only, not on every
            // update.
            if (StateMachine->CurrentState == StateObject(m_CurrentMovementState)) break;
            HideDust();
            SwitchTo(m_CurrentMovementState);
            break;
        case MovementStates::Jumping:
        case MovementStates::DoubleJumping: JumpingState(); break;
        case MovementStates::WallSliping: WallSlipingState(); break;
        case MovementStates::JumpAttack:
        case MovementStates::WallAttack:
        case MovementStates::AttackSkill: SwitchTo(m_CurrentMovementState); break;
        // The remaining keys are treated as skills; SwitchToSkill ignores one that has no state
        // object.
        default: SwitchToSkill(m_CurrentMovementState); break;
    }
}

void CharacterController::JumpingState() {
    // A count of 0 gives the first jump and 1 the double jump; anything higher is refused.
    if (m_JumpCount > 1 || !m_IsStateReady) return;
    const bool second = m_JumpCount == 1;
    ShowDust(static_cast<int>(second ? MovementDustFX::FX::Dust_DoubleJump : MovementDustFX::FX::Dust_Jump));
    SwitchTo(second ? MovementStates::DoubleJumping : MovementStates::Jumping);
    m_IsStateReady = false;
}

void CharacterController::WallSlipingState() {
    // SlideDownAWallAhead may already have entered the slide, in which case the later call from
    // UpdateMovementState does not restart the dust.
    if (StateMachine->CurrentState == StateObject(MovementStates::WallSliping)) return;
    ShowDust(static_cast<int>(MovementDustFX::FX::Dust_Slip));
    SwitchTo(MovementStates::WallSliping);
}

void CharacterController::ActiveSkilState(int number) {
    // Indexed by skill number, with Null filling the unused slots 0 and 4; number 5 gives
    // Skill_Hanging, for example. The range check below must stay in step with this table.
    static constexpr MovementStates bySkill[] = {
        MovementStates::Null,           MovementStates::ActiveSkil_1,         MovementStates::ActiveSkil_2,
        MovementStates::ActiveSkil_3,   MovementStates::Null,                 MovementStates::Skill_Hanging,
        MovementStates::Skill_ThreeStepSlash, MovementStates::Skill_BackDash, MovementStates::Skill_SpinningAttack,
        MovementStates::Skill_Defense,  MovementStates::Skill_Shild};
    if (number < 1 || number > 10 || number == 4) return;
    SwitchToSkill(bySkill[number]);
}

void CharacterController::SwitchToSkill(MovementStates key) {
    IState* skill = StateObject(key);
    if (!skill || StateMachine->CurrentState == skill) return;
    HideDust();
    StateMachine->SetState(*skill);
}

void CharacterController::UpdateState() {
    // Jumps and attacks are left to run their course. Otherwise a ground probe still touching the
    // floor at take-off would replace Jumping with Moveing.
    switch (m_CurrentMovementState) {
        case MovementStates::Jumping:
        case MovementStates::JumpAttack:
        case MovementStates::GroundAttack:
        case MovementStates::GroundAttack2nd:
        case MovementStates::GroundAttack3nd:
        case MovementStates::WallAttack: return;
        default: break;
    }
    if (IsGrounded())
        SetState(MovementStates::Moveing);
    else if (!DownRay)
        SetState(MovementStates::Falling);
}
