#pragma once

#include "game/character/states/ActiveSkillState.h"

// A casting state that does nothing but the common work of ActiveSkillState: one class per skill
// state, each with its own list of the skill's event listeners, emptied when a hero is made.
template <CharacterStates::CharacterState Tag>
class PlainCastingState final : public ActiveSkillState {
public:
    static inline SpineEventListeners s_SpineEventAction;

    explicit PlainCastingState(CharacterController& controller) : ActiveSkillState(controller, ROW, &s_SpineEventAction) {
        s_SpineEventAction = {};
    }

private:
    static const Row ROW;
};

using StateActiveSkill_1 = PlainCastingState<CharacterStates::CharacterState::ActiveSkil1>;               // sting dash, 101
using StateActiveSkill_3 = PlainCastingState<CharacterStates::CharacterState::ActiveSkil3>;               // healing strike, 103
using StateActiveSkill_BackDash = PlainCastingState<CharacterStates::CharacterState::BackDash>;           // back dash, 106
using StateActiveSkill_SpinningAttack = PlainCastingState<CharacterStates::CharacterState::SpinningAttack>;  // spin, 107
using StateActiveSkill_Defense = PlainCastingState<CharacterStates::CharacterState::Defense>;             // guard, 108
using StateActiveSkill_Shild = PlainCastingState<CharacterStates::CharacterState::Shild>;                 // barrier, 110

// What each plays and where it strikes: game/character/states/ActiveSkillStates.cpp.
template <>
const ActiveSkillState::Row StateActiveSkill_1::ROW;
template <>
const ActiveSkillState::Row StateActiveSkill_3::ROW;
template <>
const ActiveSkillState::Row StateActiveSkill_BackDash::ROW;
template <>
const ActiveSkillState::Row StateActiveSkill_SpinningAttack::ROW;
template <>
const ActiveSkillState::Row StateActiveSkill_Defense::ROW;
template <>
const ActiveSkillState::Row StateActiveSkill_Shild::ROW;
