/*
 * Heals the hero at the moment of the cast, then plays the strike out. UseSkill takes the level
 * from the skill's component and the amount from the skill table, shows the number and stops the
 * hero; the animation's end or an early exit sets it moving again. The healing is therefore kept
 * even when the strike is cut short.
 */
#include "game/skill/Skill_103.h"

#include "engine/anim/Event.h"
#include "game/character/CharacterController.h"
#include "game/character/states/PlainCastingState.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/core/ResourcePath.h"
#include "game/data/GSSO_SkillData.h"
#include "game/skill/SkillController.h"
#include "game/skill/Skill_Comp.h"
#include "game/ui/DamageText.h"

#include <algorithm>
#include <string>

int Skill_103::HealAmount(const SkillData& skill, int level) {
    // An empty list must leave here: the upper bound below would be -1, and std::clamp is
    // undefined when it lies under the lower one.
    if (skill.Stats.empty()) return 0;
    const int last = static_cast<int>(skill.Stats.size()) - 1;
    // With three entries, level 1 reads index 0 and level 5 reads index 2; level 0 also reads
    // index 0.
    return skill.Stats[static_cast<std::size_t>(std::clamp(level - 1, 0, last))].Damage;
}

void Skill_103::OnEnable() {
    StateActiveSkill_3::s_SpineEventAction.Add(*this, [this](engine::TrackEntry* t, const engine::Event& e) { OnSpineEvent(t, e); });
}

void Skill_103::OnDisable() { StateActiveSkill_3::s_SpineEventAction.Remove(*this); }

void Skill_103::UseSkill() {
    CharacterController* hero = Hero();
    const Skill_Comp* component = SkillComp.get();
    if (!hero || !component) return;
    TakeCastLock();
    const SkillData* skill = SkillController::GetSkillData(component->ID);
    // A skill without a table row heals 0, but the strike and its number still run.
    const int amount = skill ? HealAmount(*skill, component->SkillLevel) : 0;
    hero->SetHP(hero->HP() + amount);
    if (engine::GameObject* number = Managers::Resource().Instantiate(ResourcePath::Path_Prefab_DamageText))
        if (DamageText* text = number->GetComponent<DamageText>()) {
            // The number stands opposite the look direction: for a hero at x 5 looking along +1 it
            // is placed at 4.72, looking along -1 at 5.28.
            const engine::Vec3 at = hero->transform().position();
            text->SetText(std::to_string(amount))
                ->SetPosition(at.x - hero->LookDirection().x * HEAL_TEXT_BEHIND, at.y + HEAL_TEXT_HEIGHT, at.z)
                ->SetColor(0, 1, 0, 1);
        }
    hero->MoveStop();
    hero->SetState(CharacterStates::MovementStates::ActiveSkil_3);
}

// The strike's end lets the hero run again. Leaving the strike early (a knockback hit) does
// the same while the strike still runs: a hero left stopped would never run again.
void Skill_103::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    CharacterController* hero = Hero();
    if (!hero) return;
    if (e.name == EVENT_SKILL3_END) {
        ReleaseCastLock();
        hero->Play();
        hero->UpdateState();
    } else if (e.name == ActiveSkillState::EVENT_EXIT) {
        if (ReleaseCastLock()) hero->Play();
        hero->UpdateState();
    }
}
