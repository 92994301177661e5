/*
 * Tests, for each entry of the skill table, that the game can build what a cast needs. CheckSkills
 * looks up the skill's rule, compares its component template with the expected name, then builds
 * the rule's object once and looks for an AbsSkill on it. Findings go to Add, and a skill without
 * a rule is passed over because the rule names the object to build.
 */
#include "game/data/ContentCheck.h"

#include "engine/Engine.h"
#include "game/core/ResourceManager.h"
#include "game/skill/AbsSkill.h"
#include "game/skill/SkillController.h"
#include "game/skill/Skill_Comp.h"

#include <string>

// The skills' part of the content check: what a cast of each skill of the table builds.
void ContentCheck::CheckSkills() {
    ResourceManager resources;
    engine::World& world = m_engine.world();
    const std::string table = "Data/SkillData.json";
    for (const SkillData& skill : m_skills.skillDataList) {
        const std::string id = std::to_string(skill.ID);
        const Skill_Comp::Rule* rule = Skill_Comp::RuleOf(skill.ID);
        if (!rule) {
            Add(table, "skill " + id + " has no skill component in the game");
            continue;
        }
        const std::string component = SkillController::ComponentTemplatePath(skill.ID);
        const auto original = resources.Load<engine::Template>(component);
        // A template that did not load gives null here and is reported below like one with the
        // wrong component.
        const nlohmann::json* components = original ? &original->json["components"] : nullptr;
        if (!components || !components->is_array() || components->empty() ||
            (*components)[0].value("type", std::string()) != "Skill_Comp_" + id)
            Add(component + ".json", "must hold the one component Skill_Comp_" + id);

        // Taken before the build, so that TakeLogged can tell this object's messages from earlier
        // ones.
        const std::size_t from = m_engine.logger().captured().size();
        const std::string file = "Prefabs/" + std::string(rule->objectTemplate) + ".json";
        engine::GameObject* built = resources.Instantiate(rule->objectTemplate);
        TakeLogged(from, file);
        if (!built) continue;
        if (!built->GetComponent<AbsSkill>()) Add(file, "holds no skill object for skill " + id);
        world.Destroy(*built);
    }
}
