/*
 * Runs the sting dash from animation events. UseSkill takes the cast lock and puts the hero into
 * its casting state; the show event then starts the dash, and the end event or an early exit from
 * the state finishes it. The lock doubles as the mark that the skill is running: events and the
 * delayed second push do nothing without it.
 */
#include "game/skill/Skill_101.h"

#include "engine/anim/Event.h"
#include "engine/content/JsonMath.h"
#include "engine/content/TemplateFields.h"
#include "game/character/CharacterController.h"
#include "game/character/states/PlainCastingState.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilsEx.h"

#include <string>

void from_json(const nlohmann::json& j, Skill_101::DashData& d) {
    d.IsSetEndDash = j.value("IsSetEndDash", false);
    // A vector missing from the template keeps its default of zero, so a dash need list just the
    // pushes it uses.
    if (j.contains("DashVelocity")) d.DashVelocity = j.at("DashVelocity").get<engine::Vec3>();
    if (j.contains("DashForce")) d.DashForce = j.at("DashForce").get<engine::Vec3>();
    if (j.contains("EndDashVelocity")) d.EndDashVelocity = j.at("EndDashVelocity").get<engine::Vec3>();
    if (j.contains("EndDashForce")) d.EndDashForce = j.at("EndDashForce").get<engine::Vec3>();
    d.StopTime = j.value("StopTime", 0.0f);
}

void Skill_101::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("DashDatas", DashDatas);
    if (DashDatas.size() > DASH_INDEX) return;
    Log::Show("Skill_101 : DashDatas holds " + std::to_string(DashDatas.size()) + " dashes; the sting dash needs " +
                  std::to_string(DASH_INDEX + 1) + " (it makes the third), so it will not move the hero",
              Log::ColorType::Red);
    // With the list empty, DashStart returns before it touches the hero, while the cast itself
    // still plays and ends as usual.
    DashDatas.clear();
}

void Skill_101::OnEnable() {
    StateActiveSkill_1::s_SpineEventAction.Add(*this, [this](engine::TrackEntry* t, const engine::Event& e) { OnSpineEvent(t, e); });
}

void Skill_101::OnDisable() { StateActiveSkill_1::s_SpineEventAction.Remove(*this); }

void Skill_101::UseSkill() {
    CharacterController* hero = Hero();
    if (!hero) return;
    // Taken before SetState, since OnSpineEvent drops events that arrive while the lock is not
    // held.
    TakeCastLock();
    hero->EnableInvincible();
    Log::Show("Skill_101 스킬 발동!!", Log::ColorType::Green);
    hero->SetState(CharacterStates::MovementStates::ActiveSkil_1);
    Managers::Sound().Play(EnumTypes::Sound::Effect, SKILL_SOUND, 1, 1);
}

void Skill_101::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (!HoldsCastLock()) return;
    if (e.name == EVENT_SKILL_1_SHOW)
        DashStart();
    else if (e.name == EVENT_SKILL_1_END || e.name == ActiveSkillState::EVENT_EXIT)
        DashEnd();
}

void Skill_101::DashStart() {
    CharacterController* hero = Hero();
    if (!hero || DashDatas.size() <= DASH_INDEX) return;
    const DashData& d = DashDatas[DASH_INDEX];
    hero->SetConstraintsY(false);
    const float look = hero->LookDirection().x;
    // The look direction mirrors the whole vector: a velocity of x 10 becomes -10 when look is -1.
    // A y part would change sign too.
    hero->SetVelocityAndForce(d.DashVelocity * look, d.DashForce * look);
    if (!d.IsSetEndDash) return;
    engine::Weak<Skill_101> self(this);
    // The timer can outlast the skill, so it keeps a weak reference and its own copy of the dash.
    // It reads the look direction afresh because the hero may have turned during StopTime.
    UtilsEx::TimerCommon::CallWaitForSeconds(d.StopTime, [self, d] {
        CharacterController* later = self ? Hero() : nullptr;
        if (!later || !self->HoldsCastLock()) return;
        const float lookNow = later->LookDirection().x;
        later->SetVelocityAndForce(d.EndDashVelocity * lookNow, d.EndDashForce * lookNow);
    });
}

void Skill_101::DashEnd() {
    // Released first, so the lock comes free even when the hero is gone, and an exit event
    // following the end event is ignored.
    ReleaseCastLock();
    CharacterController* hero = Hero();
    if (!hero) return;
    hero->SetVelocity({0, 0});
    hero->SetConstraintsY(true);
    hero->UpdateState();
}
