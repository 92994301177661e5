/*
 * Drives a gate's animations and sounds, and detects the hero's arrival. Start puts the gate in
 * its open loop; closing plays once, and the animation's own end event then moves it to the closed
 * loop. On an arrival gate, Update measures the distance to the hero each frame until the handlers
 * report the arrival as handled.
 */
#include "game/world/Gate.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/World.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/Tag.h"

namespace {
// How close the hero must stand to the arrival gate's centre to have arrived.
constexpr float kArrivalDistance = 0.3f;
}  // namespace

void Gate::ChangeState(GateState state) {
    m_CurrentState = state;
    switch (state) {
        case GateState::Open:
            PlayAnimation(OPEN, false);
            break;
        case GateState::Close:
            Managers::Sound().Play(EnumTypes::Sound::Effect, "돌문");
            PlayAnimation(CLOSE, false);
            break;
        case GateState::OpenLoop:
            PlayAnimation(OPEN_LOOP, true);
            break;
        case GateState::CLOSE_LOOP:
            PlayAnimation(CLOSE_LOOP, true);
            break;
    }
}

engine::Vec3 Gate::BottomPosition() const { return Bottom ? Bottom->position() : transform().position(); }

void Gate::Start() {
    if (m_Spine)
        m_Spine->AddEventListener(*this, [this](engine::TrackEntry*, const engine::Event& e) {
            if (e.name == EVENT_CLOSE_END) ChangeState(GateState::CLOSE_LOOP);
        });
    ChangeState(GateState::OpenLoop);
}

void Gate::Update() {
    if (portalType != PortalType::Arrival || m_IsClear) return;
    if (!m_hero) m_hero = gameObject().world().FindWithTag(Tag::TAG_PLAYER);
    engine::GameObject* hero = m_hero.get();
    if (!hero) return;
    const engine::Vec3 gate = transform().position();
    const engine::Vec3 at = hero->transform.position();
    const engine::Vec3 d = at - gate;
    // Squares are compared to spare a root: the limit is 0.3 * 0.3 = 0.09. An offset of (0.2, 0.2,
    // 0) gives 0.08 and counts as arrived.
    if (d.x * d.x + d.y * d.y + d.z * d.z > kArrivalDistance * kArrivalDistance) return;
    // Centres the hero on the gate sideways but keeps the height, so the hero isn't lifted or
    // sunk.
    hero->transform.SetPosition({gate.x, at.y, 0});
    // A false result leaves m_IsClear unset, so the handlers are called again next frame while the
    // hero is still close.
    m_IsClear = ArrivalPortalAction.Invoke();
}

void Gate::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("portalType", portalType);
    fields.Read("Bottom", Bottom);
}
