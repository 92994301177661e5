#include "game/character/states/PlainCastingState.h"
#include "game/character/states/StateActiveSkill_2.h"
#include "game/character/states/StateActiveSkill_Hook.h"
#include "game/character/states/StateActiveSkill_ThreeStepSlash.h"

// What each casting state plays and where the sword hits while it lasts. The sting thrusts far
// ahead, the flurry and the strike reach wide, the others strike as a ground swing does; the
// rope does not strike at all. A hit box held out while the hero stands still stays above its
// feet: one reaching into the floor lifts the hero off it when it is put away.
using CharacterStates::CharacterState;
using Motion = EnumTypes::AttackMotionTypes;

template <>
const ActiveSkillState::Row StateActiveSkill_1::ROW{
    .tag = CharacterState::ActiveSkil1,
    .trigger = engine::StringToHash("triggerActiveSkill_1_3_Ground"),
    .hitBox = Motion::StingAttackSkillFromGround_Lv3,
    .sound = {},
    .sendsExit = true,
};

const ActiveSkillState::Row StateActiveSkill_2::ROW{
    .tag = CharacterState::ActiveSkil2,
    .trigger = 0,  // chosen on entering, by where the hero is
    .hitBox = Motion::ContinuousAttackSkillFromGround_Lv1,
    .sound = {},
    .sendsExit = true,
};

template <>
const ActiveSkillState::Row StateActiveSkill_3::ROW{
    .tag = CharacterState::ActiveSkil3,
    .trigger = engine::StringToHash("triggerActiveSkill_3_3_Ground"),
    .hitBox = Motion::DownwardStrikeFromGround_Lv3,
    .sound = {},
    .sendsExit = true,
};

const ActiveSkillState::Row StateActiveSkill_Hook::ROW{
    .tag = CharacterState::RopeHanging,
    .trigger = Hash::Trigger_HookSkill,
    .hitBox = std::nullopt,
    .sound = {},
    .sendsExit = false,
};

const ActiveSkillState::Row StateActiveSkill_ThreeStepSlash::ROW{
    .tag = CharacterState::ThreeStepSlash,
    .trigger = Hash::Trigger_ThreeStepSlash,
    .hitBox = Motion::GroundAttack,
    .sound = SKILL_SOUND,
    .sendsExit = false,
};

template <>
const ActiveSkillState::Row StateActiveSkill_BackDash::ROW{
    .tag = CharacterState::BackDash,
    .trigger = Hash::Trigger_BackDash,
    .hitBox = Motion::GroundAttack,
    .sound = {},
    .sendsExit = true,
};

template <>
const ActiveSkillState::Row StateActiveSkill_SpinningAttack::ROW{
    .tag = CharacterState::SpinningAttack,
    .trigger = Hash::Trigger_SpinningAttack,
    .hitBox = Motion::GroundAttack,
    .sound = {},
    .sendsExit = true,
};

template <>
const ActiveSkillState::Row StateActiveSkill_Defense::ROW{
    .tag = CharacterState::Defense,
    .trigger = Hash::Trigger_Defense,
    .hitBox = Motion::GroundAttack,
    .sound = {},
    .sendsExit = true,
};

template <>
const ActiveSkillState::Row StateActiveSkill_Shild::ROW{
    .tag = CharacterState::Shild,
    .trigger = Hash::Trigger_Shild,
    .hitBox = Motion::GroundAttack,
    .sound = {},
    .sendsExit = true,
};
