/*
 * Alternates between two phases, each with its own timer, and switches the collider at the moment
 * of change. The sprites follow in a coroutine that Update does not wait for, so the picture can
 * lag behind the phase.
 */
#include "game/trap/AutoTrap.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/render/Sprites.h"

void AutoTrap::Start() {
    m_SpriteRenderer = GetComponent<engine::SpriteRenderer>();
    m_TrapBoxCollider2D = GetComponent<engine::BoxCollider2D>();
    Show(UpTrap);
}

void AutoTrap::Update() {
    const float dt = engine::Time::deltaTime();
    if (m_TrapState == TrapState::Off) {
        CooldownAccumTime += dt;
        if (CooldownAccumTime < CooldownTime) return;
        // Time past the limit is dropped, not carried over: with a limit of 2 s and frames of 0.3
        // s the switch comes at 2.1 s and the next phase starts from zero.
        CooldownAccumTime = 0;
        Switch(TrapState::On);
    } else {
        DurationAccumTime += dt;
        if (DurationAccumTime < DurationTime) return;
        DurationAccumTime = 0;
        Switch(TrapState::Off);
    }
}

void AutoTrap::Switch(TrapState state) {
    m_TrapState = state;
    if (m_TrapBoxCollider2D) m_TrapBoxCollider2D->SetEnabled(state == TrapState::On);
    // Stops steps still running from the last switch; otherwise, with phases shorter than the
    // steps, two coroutines would write the sprite in turn.
    if (m_steps) StopCoroutine(m_steps);
    m_steps = StartCoroutine(ShowSteps(state == TrapState::On ? &UpTrap : &DownTrap));
}

// The pointer must outlive the waits, which holds because Switch passes the trap's own sprites. At
// 0.1 s a step, the middle sprite shows at 0, the last at 0.1, and the id is cleared at 0.2.
engine::Coroutine AutoTrap::ShowSteps(const engine::Sprite* last) {
    Show(MiddleTrap);
    co_await engine::WaitForSeconds{SpriteSpeed};
    Show(*last);
    co_await engine::WaitForSeconds{SpriteSpeed};
    m_steps = 0;
}

void AutoTrap::Show(const engine::Sprite& sprite) {
    if (m_SpriteRenderer) m_SpriteRenderer->sprite = sprite;
}

bool AutoTrap::Interact() {
    if (TakeContact()) HurtHero();
    return true;
}

void AutoTrap::ReadFields(const engine::TemplateFields& fields) {
    HurtingTrap::ReadFields(fields);
    engine::Sprites& sprites = engine::Engine::Current().sprites();
    sprites.ReadSprite(fields, "DownTrap", DownTrap);
    sprites.ReadSprite(fields, "MiddleTrap", MiddleTrap);
    sprites.ReadSprite(fields, "UpTrap", UpTrap);
    fields.Read("SpriteSpeed", SpriteSpeed);
    fields.Read("CooldownTime", CooldownTime);
    fields.Read("DurationTime", DurationTime);
}
