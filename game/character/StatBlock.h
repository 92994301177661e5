#pragma once

#include "engine/core/Component.h"
#include "game/character/Stat.h"

// The nine stats that the hero (CharacterStat) and every monster (MonsterStat) carry, all 0
// until a template or a table row sets them. A template authors each as a plain number under
// the stat's name: {"type": "MonsterStat", "Health": 30, "AttackPower": 5, "MovementSpeed": 1.5}.
class StatBlock : public engine::Component {
public:
    ::Health Health{0};
    ::AttackPower AttackPower{0};
    ::Defense Defense{0};
    ::MovementSpeed MovementSpeed{0};
    ::AttackSpeed AttackSpeed{0};
    ::SkillCooldown SkillCooldown{0};
    ::DamageResistance DamageResistance{0};
    ::CriticalHitChance CriticalHitChance{0};
    ::CriticalHitDamage CriticalHitDamage{0};

    void ReadFields(const engine::TemplateFields& fields) override;
};
