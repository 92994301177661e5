/*
 * Turns animator names into integer ids at compile time, so that code passes a constant instead of
 * hashing a string at run time. The Animator_ constants stand for states and the Trigger_
 * constants for parameters. An id depends on the string alone, not on the constant's name: a
 * misspelled string still compiles and simply yields an id that matches nothing in the animator.
 */
#pragma once

#include "engine/core/StringHash.h"

#include <cstdint>

// Animator parameter and state identifiers: the engine's hash of each name.
struct Hash {
    using Id = std::int32_t;
    // States and triggers are not interchangeable even when they concern the same move:
    // "attack_slip" here and "triggerSlipAttack" below are different strings with different ids.
    static constexpr Id Animator_SlipAttack = engine::StringToHash("attack_slip");
    static constexpr Id Animator_JumpAttack = engine::StringToHash("attack_jump");
    // The first ground attack has no number in its constant, but its string ends in _1; the
    // trigger further down follows the same pattern.
    static constexpr Id Animator_GroundAttack = engine::StringToHash("attack_ground_1");
    static constexpr Id Animator_GroundAttack2nd = engine::StringToHash("attack_ground_2");
    static constexpr Id Animator_GroundAttack3nd = engine::StringToHash("attack_ground_3");
    // Equal to Animator_JumpSkill, so comparing a state id cannot tell a ground skill from a jump
    // skill, and a switch cannot have both as case labels. The two triggers do differ.
    static constexpr Id Animator_GroundSkill = engine::StringToHash("skill_ground");
    static constexpr Id Animator_JumpSkill = engine::StringToHash("skill_ground");  // the jump skill shares the ground skill's state
    static constexpr Id Animator_SlipSkill = engine::StringToHash("skill_slip");
    static constexpr Id Animator_Hit = engine::StringToHash("damage");
    static constexpr Id Trigger_Idle = engine::StringToHash("triggerIdle");
    static constexpr Id Trigger_DoorIn = engine::StringToHash("triggerDoorIn");
    static constexpr Id Trigger_DoorOut = engine::StringToHash("triggerDoorOut");
    static constexpr Id Trigger_Dead = engine::StringToHash("triggerDead");
    static constexpr Id Trigger_Move = engine::StringToHash("triggerMove");
    static constexpr Id Trigger_Hit = engine::StringToHash("triggerHit");
    static constexpr Id Trigger_GroundAttack = engine::StringToHash("triggerGroundAttack_1");
    static constexpr Id Trigger_GroundAttack2nd = engine::StringToHash("triggerGroundAttack_2");
    static constexpr Id Trigger_GroundAttack3nd = engine::StringToHash("triggerGroundAttack_3");
    static constexpr Id Trigger_JumpAttack = engine::StringToHash("triggerJumpAttack");
    static constexpr Id Trigger_JumpDown = engine::StringToHash("triggerJumpDown");
    static constexpr Id Trigger_JumpUp = engine::StringToHash("triggerJumpUp");
    static constexpr Id Trigger_JumpMiddle = engine::StringToHash("triggerJumpMiddle");
    // The strings of both wall slip triggers leave out the word "Wall".
    static constexpr Id Trigger_WallSlip = engine::StringToHash("triggerSlip");
    static constexpr Id Trigger_WallSlipAttack = engine::StringToHash("triggerSlipAttack");
    static constexpr Id Trigger_GroundSkill = engine::StringToHash("triggerGroundSkill");
    static constexpr Id Trigger_JumpSkill = engine::StringToHash("triggerJumpSkill");
    static constexpr Id Trigger_SlipSkill = engine::StringToHash("triggerSlipSkill");
    static constexpr Id Trigger_HookSkill = engine::StringToHash("triggerHookSkill");
    // Hashed exactly as spelled, ending in "Slashkill"; change it only together with the animator
    // parameter it has to match.
    static constexpr Id Trigger_ThreeStepSlash = engine::StringToHash("triggerThreeStepSlashkill");
    static constexpr Id Trigger_BackDash = engine::StringToHash("triggerBackDashSkill");
    static constexpr Id Trigger_SpinningAttack = engine::StringToHash("triggerSpinningAttackSkill");
    static constexpr Id Trigger_Defense = engine::StringToHash("triggerDefenseSkill");
    static constexpr Id Trigger_Shild = engine::StringToHash("triggerShildSkill");
    static constexpr Id Trigger_PortalAppear = engine::StringToHash("triggerAppear");
    static constexpr Id Trigger_PortalDisappear = engine::StringToHash("triggerDisappear");
};
