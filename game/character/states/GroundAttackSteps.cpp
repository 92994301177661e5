/*
 * Supplies the constants that turn GroundAttackStep into three different strikes, linked in a
 * ring: each names the step a buffered press leads to, and the third leads back to the first.
 */
#include "game/character/states/StateGroundAttack.h"
#include "game/character/states/StateGroundAttack2nd.h"
#include "game/character/states/StateGroundAttack3nd.h"
#include "game/core/Hash.h"

// The rhythm of the combo: the second strike may be queued late in the first, at any time in
// the second, and only at the very end of the third, whose heavy swing is not cut short.
using CharacterStates::CharacterState;
using CharacterStates::MovementStates;
using Flags = CharacterController::ControllerState;

// A press at 0.3 queues nothing but still prepares the swing again and calls the enter listeners;
// at 0.5 it also queues GroundAttack2nd. The event names are compared whole, prefix included, so
// they must match the animation's events exactly or the hit box is not switched on.
const GroundAttackStep::Step StateGroundAttack::STEP{
    .tag = CharacterState::GroundAttack,
    .phase = &Flags::GroundAttackPhase_1,
    .trigger = Hash::Trigger_GroundAttack,
    .animatorState = Hash::Animator_GroundAttack,
    .bufferThreshold = 0.35f,
    .next = MovementStates::GroundAttack2nd,
    .fallsOffTheGround = true,
    .pressRestartsTheSwing = true,
    .ATTACK_SHOW = "ground_attack_1/ground_attack_1_show",
    .ATTACK_HIDE = "ground_attack_1/ground_attack_1_hide",
    .ATTACK_END = "ground_attack_1/idle_end",
};

// With a threshold of 0 a press needs no minimum progress to queue the third strike.
const GroundAttackStep::Step StateGroundAttack2nd::STEP{
    .tag = CharacterState::GroundAttack2nd,
    .phase = &Flags::GroundAttackPhase_2,
    .trigger = Hash::Trigger_GroundAttack2nd,
    .animatorState = Hash::Animator_GroundAttack2nd,
    .bufferThreshold = 0.0f,
    .next = MovementStates::GroundAttack3nd,
    .fallsOffTheGround = true,
    .pressRestartsTheSwing = true,
    .ATTACK_SHOW = "ground_attack_2/ground_attack_2_show",
    .ATTACK_HIDE = "ground_attack_2/ground_attack_2_hide",
    .ATTACK_END = "ground_attack_2/idle_end",
};

// A press at 0.7 has no effect, and one at 0.85 queues the first strike again. As
// fallsOffTheGround is false, this step ends in the run or the next strike even with nothing below
// the hero.
const GroundAttackStep::Step StateGroundAttack3nd::STEP{
    .tag = CharacterState::GroundAttack3nd,
    .phase = &Flags::GroundAttackPhase_3,
    .trigger = Hash::Trigger_GroundAttack3nd,
    .animatorState = Hash::Animator_GroundAttack3nd,
    .bufferThreshold = 0.8f,
    .next = MovementStates::GroundAttack,
    .fallsOffTheGround = false,
    .pressRestartsTheSwing = false,
    .ATTACK_SHOW = "ground_attack_3/ground_attack_3_show",
    .ATTACK_HIDE = "ground_attack_3/ground_attack_3_hide",
    .ATTACK_END = "ground_attack_3/idle_end",
};
