/*
 * A cast locks the other skills, enters the shield state and creates the barrier effect, which
 * Update then keeps in front of the hero. The skill and the barrier end separately: the animation
 * event frees the lock, while the barrier is followed for as long as its object exists.
 */
#include "game/skill/Skill_110_Shild.h"

#include "engine/anim/Event.h"
#include "engine/content/TemplateFields.h"
#include "game/character/CharacterController.h"
#include "game/character/states/PlainCastingState.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"

bool Skill_110_Shild::Do_Initialized() {
    StateActiveSkill_Shild::s_SpineEventAction.Add(*this, [this](engine::TrackEntry* t, const engine::Event& e) { OnSpineEvent(t, e); });
    return AbsSkill::Do_Initialized();
}

void Skill_110_Shild::ReadFields(const engine::TemplateFields& fields) { fields.Read("OffsetPos", OffsetPos); }

void Skill_110_Shild::UseSkill() {
    CharacterController* hero = Hero();
    if (!hero) return;
    TakeCastLock();
    m_UseSkill = true;
    hero->SetState(CharacterStates::MovementStates::Skill_Shild);
    m_InstanceShildFX = Managers::Resource().Instantiate(SHILD_FX);
    // Places the barrier at once; otherwise it would stay where it was created until the next
    // Update.
    Update();
}

void Skill_110_Shild::Update() {
    engine::GameObject* shield = m_InstanceShildFX.get();
    const CharacterController* hero = Hero();
    if (!shield || !hero) return;
    const engine::Vec3 at = hero->transform().position();
    // With OffsetPos (2, 1), a hero at (10, 0) facing left puts the barrier at (8, 1), with its x
    // scale at -1.
    const float look = hero->LookDirection().x;
    shield->transform.SetPosition({at.x + look * OffsetPos.x, at.y + OffsetPos.y, at.z});
    shield->transform.localScale.x = look;  // the barrier bulges ahead
}

void Skill_110_Shild::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (e.name != EVENT_SKILL_END && e.name != ActiveSkillState::EVENT_EXIT) return;
    // Only the event that really frees the lock moves the hero on, so the second of the two does
    // nothing.
    if (!ReleaseCastLock()) return;
    m_UseSkill = false;
    if (CharacterController* hero = Hero()) hero->SetState(CharacterStates::MovementStates::Moveing);
}
