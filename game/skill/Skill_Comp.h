#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <string_view>

class AbsSkill;

// One skill the hero has acquired, with its level. Casting asks it to `Execute`: the first cast
// makes the skill's object from its template, later casts hand the cast to that object. One
// flag for all skills, `s_IsCastable`, makes the active skills exclusive: while one runs, the
// others refuse to start (and the HUD spends no cooldown on them).
class Skill_Comp : public engine::Component {
public:
    // When a cast is refused.
    enum class Refusal {
        WhileLocked,              // another active skill runs
        WhileLockedOrAirborne,    // that, or the hero is off the ground
        Never,
    };
    // What a cast does once the skill's object exists.
    enum class LaterCast { UseSkill, Nothing };

    struct Rule {
        int id;
        std::string_view objectTemplate;  // resource path of the skill's object
        Refusal refusal;
        LaterCast laterCast;
        bool executesOnAcquire;  // a passive works the moment it is acquired
    };

    static inline bool s_IsCastable = true;

    int ID = 0;
    int SkillLevel = 1;

    // The rule of a skill id; null for an id the game has no skill for.
    static const Rule* RuleOf(int id);

    // True when the cast was accepted. A skill whose object cannot be made is not cast.
    bool Execute();
    bool ExecutesOnAcquire() const { return m_Rule.executesOnAcquire; }

    // The skill's object, made by the first cast (none before, or once it has gone).
    AbsSkill* Instance() const;
    void SetInstance(AbsSkill* skill);

    // The skill's object goes with the hero that owns the skill.
    void OnDestroy() override;

protected:
    explicit Skill_Comp(int id);

private:
    bool Refused() const;
    bool CreateInstance();

    const Rule& m_Rule;
    engine::Weak<AbsSkill> m_Instance;
};

// The component of one skill id, as its template in "Prefabs/Skill/Skill_Comp_{id}" names it.
template <int Id>
class Skill_CompOf final : public Skill_Comp {
public:
    Skill_CompOf() : Skill_Comp(Id) {}
};

using Skill_Comp_101 = Skill_CompOf<101>;
using Skill_Comp_102 = Skill_CompOf<102>;
using Skill_Comp_103 = Skill_CompOf<103>;
using Skill_Comp_104 = Skill_CompOf<104>;
using Skill_Comp_105 = Skill_CompOf<105>;
using Skill_Comp_106 = Skill_CompOf<106>;
using Skill_Comp_107 = Skill_CompOf<107>;
using Skill_Comp_108 = Skill_CompOf<108>;
using Skill_Comp_109 = Skill_CompOf<109>;
using Skill_Comp_110 = Skill_CompOf<110>;
using Skill_Comp_111 = Skill_CompOf<111>;
using Skill_Comp_200 = Skill_CompOf<200>;
using Skill_Comp_201 = Skill_CompOf<201>;
using Skill_Comp_202 = Skill_CompOf<202>;
using Skill_Comp_203 = Skill_CompOf<203>;
using Skill_Comp_204 = Skill_CompOf<204>;
using Skill_Comp_205 = Skill_CompOf<205>;
