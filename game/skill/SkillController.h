#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <map>
#include <string>
#include <vector>

class Skill_Comp;
struct SkillData;

// The hero's skills: one component per skill acquired (on this object), by skill id, and the
// pool of skill ids the table offers. One hero's skills exist at a time; the registry is
// emptied when its hero goes.
class SkillController final : public engine::Component {
public:
    std::vector<int> m_SkillGachaList;  // each skill id once per level it can reach, in table order
    static inline std::map<int, engine::Weak<Skill_Comp>> m_CharacterSkills;

    // A fresh registry and pool, the cast lock free.
    void Initialized();
    void ResetSkill() { m_CharacterSkills.clear(); }
    // "Prefabs/Skill/Skill_Comp_{id}": the template whose component class is the skill's.
    static std::string ComponentTemplatePath(int skillID);
    // Acquires the skill, or raises its level when it is held already. -1 is no skill.
    void AddCharacterSkill(int skillID);
    static Skill_Comp* GetSkillComponent(int skillID);
    static bool IsAcquireSkill(int skillID) { return GetSkillComponent(skillID) != nullptr; }
    static const SkillData* GetSkillData(int skillID);
    static const std::vector<std::string>& GetSkillTypeFrameSprite();
    // The pool itself, or none when it is empty.
    const std::vector<int>* GetRandomSkillIDs() const;
    void RemoveGachaSkillID(int skillID);

    void OnDestroy() override;
};
