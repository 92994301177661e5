#include "game/character/states/StateGroundAttack.h"
#include "game/character/states/StateGroundAttack2nd.h"
#include "game/character/states/StateGroundAttack3nd.h"
#include "game/core/Hash.h"

// The rhythm of the combo: the second strike may be queued late in the first, at any time in
// the second, and only at the very end of the third, whose heavy swing is not cut short.
using CharacterStates::CharacterState;
using CharacterStates::MovementStates;
using Flags = CharacterController::ControllerState;

const GroundAttackStep::Step StateGroundAttack::STEP{
    CharacterState::GroundAttack, &Flags::GroundAttackPhase_1, Hash::Trigger_GroundAttack, Hash::Animator_GroundAttack,
    0.35f, MovementStates::GroundAttack2nd, true, true,
    "ground_attack_1/ground_attack_1_show", "ground_attack_1/ground_attack_1_hide", "ground_attack_1/idle_end"};

const GroundAttackStep::Step StateGroundAttack2nd::STEP{
    CharacterState::GroundAttack2nd, &Flags::GroundAttackPhase_2, Hash::Trigger_GroundAttack2nd,
    Hash::Animator_GroundAttack2nd, 0.0f, MovementStates::GroundAttack3nd, true, true,
    "ground_attack_2/ground_attack_2_show", "ground_attack_2/ground_attack_2_hide", "ground_attack_2/idle_end"};

const GroundAttackStep::Step StateGroundAttack3nd::STEP{
    CharacterState::GroundAttack3nd, &Flags::GroundAttackPhase_3, Hash::Trigger_GroundAttack3nd,
    Hash::Animator_GroundAttack3nd, 0.8f, MovementStates::GroundAttack, false, false,
    "ground_attack_3/ground_attack_3_show", "ground_attack_3/ground_attack_3_hide", "ground_attack_3/idle_end"};
