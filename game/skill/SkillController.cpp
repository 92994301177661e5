/*
 * Keeps the hero's acquired skills and the pool of skill ids on offer. Acquiring goes from the id
 * to a template path, from the template to a component class name, and through the engine's
 * registry to a component on the hero, which is then listed in the static m_CharacterSkills. The
 * static lookups read that map, so Initialized must run before skills are added: it empties the
 * map, and a skill added earlier would be lost to them.
 */
#include "game/skill/SkillController.h"

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/core/ResourcePath.h"
#include "game/data/Database.h"
#include "game/skill/Skill_Comp.h"

#include <algorithm>

namespace {

// The component class a component template names; empty when there is no template.
std::string ComponentClassOf(const std::string& path) {
    // Reads just the first entry of "components", so the skill's class must stand first in its
    // template. A missing "type" gives an empty name too, which AddCharacterSkill refuses.
    const auto original = Managers::Resource().Load<engine::Template>(path);
    if (!original) return {};
    const nlohmann::json& components = original->json.value("components", nlohmann::json::array());
    if (!components.is_array() || components.empty() || !components.front().is_object()) return {};
    return components.front().value("type", std::string());
}

}  // namespace

std::string SkillController::ComponentTemplatePath(int skillID) {
    std::string path(ResourcePath::Path_Prefab_SkillFolder);
    path += "/Skill_Comp_";
    path += std::to_string(skillID);
    return path;
}

void SkillController::Initialized() {
    Skill_Comp::s_IsCastable = true;
    m_CharacterSkills.clear();
    m_SkillGachaList.clear();
    // With MaxLv 3 an id enters the pool three times in a row. A negative MaxLv counts as 0, since
    // its cast to size_t would ask for an enormous number of copies.
    for (const SkillData& row : Database::Instance()->SkillData.skillDataList)
        m_SkillGachaList.insert(m_SkillGachaList.end(), static_cast<std::size_t>(std::max(row.MaxLv, 0)), row.ID);
}

void SkillController::AddCharacterSkill(int skillID) {
    if (skillID == -1) return;
    const std::string path = ComponentTemplatePath(skillID);
    const std::string className = ComponentClassOf(path);
    const engine::ComponentRegistry& registry = engine::Engine::Current().registry();
    if (className.empty() || !registry.Contains(className)) {
        Log::Show("SkillController : \"" + path + "\" names no skill component; skill " + std::to_string(skillID) +
                      " is not acquired",
                  Log::ColorType::Red);
        return;
    }
    // The component on the hero decides whether a skill is held, so each id needs a class of its
    // own: a second id naming the same class would add nothing.
    if (registry.Find(gameObject(), className)) {
        if (Skill_Comp* held = GetSkillComponent(skillID)) ++held->SkillLevel;
        return;
    }
    engine::Component* added = registry.Add(gameObject(), className);
    auto* skill = dynamic_cast<Skill_Comp*>(added);
    if (!skill) {
        Log::Show("SkillController : \"" + path + "\" names " + className + ", which is no skill component; skill " +
                      std::to_string(skillID) + " is not acquired",
                  Log::ColorType::Red);
        // A registered class need not be a skill, so the cast can fail with the component already
        // on the hero; it is taken off again.
        if (added) gameObject().world().Destroy(*added);
        return;
    }
    // Set before Execute, because skills such as Skill_103 read the ID and level when they are
    // used.
    skill->ID = skillID;
    skill->SkillLevel = 1;
    m_CharacterSkills[skillID] = skill;
    if (skill->ExecutesOnAcquire()) skill->Execute();
}

Skill_Comp* SkillController::GetSkillComponent(int skillID) {
    const auto found = m_CharacterSkills.find(skillID);
    // Null stands both for an id never acquired and for a component that has since gone.
    return found == m_CharacterSkills.end() ? nullptr : found->second.get();
}

const SkillData* SkillController::GetSkillData(int skillID) {
    return Database::Instance()->SkillData.FindSkill(skillID);
}

const std::vector<std::string>& SkillController::GetSkillTypeFrameSprite() {
    return Database::Instance()->SkillData.SkillTypeFrameSprite;
}

const std::vector<int>* SkillController::GetRandomSkillIDs() const {
    if (m_SkillGachaList.empty()) {
        Log::Show("m_SkillGachaList count == 0", Log::ColorType::Red);
        return nullptr;
    }
    return &m_SkillGachaList;
}

// Takes out one copy: an id present three times stays in the pool twice. An absent id changes
// nothing.
void SkillController::RemoveGachaSkillID(int skillID) {
    const auto found = std::find(m_SkillGachaList.begin(), m_SkillGachaList.end(), skillID);
    if (found != m_SkillGachaList.end()) m_SkillGachaList.erase(found);
}

void SkillController::OnDestroy() {
    // Only this hero's skills: a newer hero may have filled the registry already.
    std::erase_if(m_CharacterSkills, [this](const auto& entry) {
        const Skill_Comp* skill = entry.second.get();
        return !skill || &skill->gameObject() == &gameObject();
    });
}
