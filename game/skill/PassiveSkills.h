#pragma once

#include "game/character/CharacterPassive.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/skill/AbsSkill.h"

// The passive skills: each writes one bonus into the run's record of passives
// (GameManager::Passive) when it is created, which the hero adds to its stats on its first
// frame. The bonus is written, not added, so a second acquisition or a higher level changes
// nothing; the object then stays in the scene and does nothing more.
template <auto Write>
class PassiveSkill final : public AbsSkill {
public:
    bool Do_Initialized() override {
        if (!AbsSkill::Do_Initialized()) return false;
        Passive();
        return true;
    }
    void UseSkill() override { Passive(); }
    // Outside a game (the content check builds the template) there is no record to write.
    void Passive() {
        if (Managers::Instance()) Write(Managers::Game().Passive());
    }
};

namespace passive {
inline constexpr auto Vitality = [](CharacterPassive& p) { p.Health.SetValue(100); };
inline constexpr auto Might = [](CharacterPassive& p) { p.AttackPower.SetValue(20); };
inline constexpr auto IronSkin = [](CharacterPassive& p) { p.Defense.SetValue(20); };
inline constexpr auto SwiftFeet = [](CharacterPassive& p) { p.MovementSpeed.SetValue(1); };
inline constexpr auto BattleRhythm = [](CharacterPassive& p) { p.AttackSpeed.SetValue(1.2f); };  // replaces the hero's
}  // namespace passive

using Skill_201 = PassiveSkill<passive::Vitality>;
using Skill_202 = PassiveSkill<passive::Might>;
using Skill_203 = PassiveSkill<passive::IronSkin>;
using Skill_204 = PassiveSkill<passive::SwiftFeet>;
using Skill_205 = PassiveSkill<passive::BattleRhythm>;
