/*
 * Decides whether a cast may start and passes it to the skill's object, creating that object when
 * there is none. The rule found by id drives each choice: when to refuse, which template to use
 * and what a repeated cast does.
 */
#include "game/skill/Skill_Comp.h"

#include "engine/core/World.h"
#include "game/character/CharacterController.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/progress/GameManager.h"
#include "game/skill/AbsSkill.h"

#include <string>

// The pointer from RuleOf is dereferenced directly, so the id must be one that has a rule.
Skill_Comp::Skill_Comp(int id) : m_Rule(*RuleOf(id)) {}

AbsSkill* Skill_Comp::Instance() const { return m_Instance.get(); }
void Skill_Comp::SetInstance(AbsSkill* skill) { m_Instance = skill; }

bool Skill_Comp::Execute() {
    if (Refused()) return false;
    if (AbsSkill* skill = m_Instance.get()) {
        // A skill whose later casts do nothing still reports the cast as accepted.
        if (m_Rule.laterCast == LaterCast::UseSkill) skill->UseSkill();
        return true;
    }
    return CreateInstance();
}

bool Skill_Comp::Refused() const {
    switch (m_Rule.refusal) {
        case Refusal::Never: return false;
        case Refusal::WhileLocked: return !s_IsCastable;
        case Refusal::WhileLockedOrAirborne: {
            const CharacterController* hero = Managers::Game().CharacterController.get();
            // Without a hero the ground cannot be checked, so the cast is refused.
            return !s_IsCastable || !hero || !hero->IsGrounded();
        }
    }
    return true;
}

bool Skill_Comp::CreateInstance() {
    engine::GameObject* object = Managers::Resource().Instantiate(m_Rule.objectTemplate);
    AbsSkill* skill = object ? object->GetComponent<AbsSkill>() : nullptr;
    if (!skill) {
        Log::Show("Skill " + std::to_string(ID) + " : \"Prefabs/" + std::string(m_Rule.objectTemplate) +
                      "\" holds no skill object; the skill is not cast",
                  Log::ColorType::Red);
        // An object without a skill is removed, so a failed cast leaves nothing behind. m_Instance
        // stays empty and the next cast tries again.
        if (object) object->world().Destroy(*object);
        return false;
    }
    skill->SkillComp = this;
    m_Instance = skill;
    return true;
}

void Skill_Comp::OnDestroy() {
    if (AbsSkill* skill = m_Instance.get()) skill->gameObject().world().Destroy(skill->gameObject());
}
