#include "game/skill/Skill_Comp.h"

#include <algorithm>
#include <iterator>

// How each skill answers a cast. The active skills refuse while another one runs (the back dash
// also off the ground); the sword wave and the shield ignore the lock; the potion, the empty
// skill and the passives make their object once and then have nothing more to do.
namespace {

using Refusal = Skill_Comp::Refusal;
using LaterCast = Skill_Comp::LaterCast;

constexpr Skill_Comp::Rule kRules[] = {
    {101, "Skill/Skill_101", Refusal::WhileLocked, LaterCast::UseSkill, false},
    {102, "Skill/Skill_102", Refusal::WhileLocked, LaterCast::UseSkill, false},
    {103, "Skill/Skill_103", Refusal::WhileLocked, LaterCast::UseSkill, false},
    {104, "Skill/Skill_104_RopeSkill", Refusal::WhileLocked, LaterCast::UseSkill, false},
    {105, "Skill/Skill_105_ThreeStepSlash", Refusal::WhileLocked, LaterCast::UseSkill, false},
    {106, "Skill/Skill_106_BackDash", Refusal::WhileLockedOrAirborne, LaterCast::UseSkill, false},
    {107, "Skill/Skill_107_SpinningAttack", Refusal::WhileLocked, LaterCast::UseSkill, false},
    {108, "Skill/Skill_108", Refusal::WhileLocked, LaterCast::UseSkill, false},
    {109, "Skill/Skill_109_Sword", Refusal::Never, LaterCast::UseSkill, false},
    {110, "Skill/Skill_110_Shild", Refusal::Never, LaterCast::UseSkill, false},
    {111, "Skill/Skill_111", Refusal::Never, LaterCast::Nothing, false},
    {200, "Skill/Skill_200", Refusal::Never, LaterCast::Nothing, false},
    {201, "Skill/Skill_201", Refusal::Never, LaterCast::Nothing, true},
    {202, "Skill/Skill_202", Refusal::Never, LaterCast::Nothing, true},
    {203, "Skill/Skill_203", Refusal::Never, LaterCast::Nothing, true},
    {204, "Skill/Skill_204", Refusal::Never, LaterCast::Nothing, true},
    {205, "Skill/Skill_205", Refusal::Never, LaterCast::Nothing, true},
};

}  // namespace

const Skill_Comp::Rule* Skill_Comp::RuleOf(int id) {
    const auto found = std::find_if(std::begin(kRules), std::end(kRules), [id](const Rule& rule) { return rule.id == id; });
    return found == std::end(kRules) ? nullptr : &*found;
}
