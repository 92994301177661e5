/*
 * Plays one drink of the potion from start to removal. UseSkill starts a coroutine that waits for
 * Do_Initialized, holds the hero in its casting state, plays the animation of the current level
 * and applies the buff. When the animation completes, the object is destroyed and the hero let go.
 */
#include "game/skill/Skill_104.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/ui/TextFormat.h"
#include "game/character/CharacterController.h"
#include "game/core/Log.h"
#include "game/data/GSSO_SkillData.h"
#include "game/skill/SkillController.h"
#include "game/skill/Skill_Comp.h"

#include <algorithm>

bool Skill_104::Do_Initialized() {
    if (!BuffSkill::Do_Initialized() || !m_Spine) return false;
    // Drink waits for this flag, so a cast that comes before initialization is held back until the
    // spine is there to play.
    m_IsInitialized = true;
    m_Spine->AddCompleteListener(*this, [this](engine::TrackEntry&) { OnAnimationComplete(); });
    FollowHero();
    BuffValue.Initialized();
    return true;
}

void Skill_104::FollowHero() {
    if (const CharacterController* hero = Hero()) {
        transform().SetPosition(hero->transform().position() + OffsetPos);
        transform().localScale = hero->transform().localScale;
    }
}

void Skill_104::ReadFields(const engine::TemplateFields& fields) {
    BuffSkill::ReadFields(fields);
    fields.Read("BuffValue", BuffValue);
    fields.Read("OffsetPos", OffsetPos);
}

void Skill_104::UseSkill() { StartCoroutine(Drink()); }

int Skill_104::BuffLevel() const {
    const Skill_Comp* comp = SkillComp.get();
    if (!comp) return 1;
    const Skill_Comp* registered = SkillController::GetSkillComponent(comp->ID);
    const SkillData* data = SkillController::GetSkillData(comp->ID);
    const int level = registered ? registered->SkillLevel : comp->SkillLevel;
    // The registry's level wins over the component's own. Level 7 with MaxLv 5 gives 5; with no
    // table row the result is 1. The inner max keeps the upper bound from falling below 1.
    return std::clamp(level, 1, std::max(data ? data->MaxLv : 1, 1));
}

engine::Coroutine Skill_104::Drink() {
    const engine::WaitUntil initialized{[this] { return m_IsInitialized; }};
    co_await initialized;
    if (CharacterController* hero = Hero()) hero->ActiveSkillCastingState();
    // Read after the wait, so a level gained meanwhile counts. Level 2 plays "potion/play_2",
    // which the animation data must contain.
    const int level = BuffLevel();
    Log::Show("Skill_103 스킬 발동!!", Log::ColorType::Green);
    PlayAnimation(engine::Format(ANIMATION_FORMAT, level), false);
    BuffValue.Apply();
}

void Skill_104::OnAnimationComplete() {
    Log::Show("Skill_103 끝!", Log::ColorType::Green);
    // Clears the component's hold on this object before it is destroyed, so the next cast does not
    // reuse it.
    if (Skill_Comp* comp = SkillComp.get()) comp->SetInstance(nullptr);
    engine::Engine::Current().world().Destroy(gameObject());
    if (CharacterController* hero = Hero()) hero->CancelSkillCastingState();
}
