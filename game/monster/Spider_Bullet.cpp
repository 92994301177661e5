/*
 * Carries an egg from its fall through rest and warning to its burst, which can catch the hero in
 * a web. STATES holds an enter and an update routine for each state; Update runs the current one
 * and then ages the egg, and ChangeState runs the enter routine at once. Start finds the skeleton
 * and the body before entering the first state. The egg removes itself when the burst animation
 * sends its end event.
 */
#include "game/monster/Spider_Bullet.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/character/CharacterController.h"
#include "game/monster/SpiderWebFX.h"

#include <array>

namespace {

// Reads an area as [x, y, width, height]; without the key the area stays as it was. For example,
// [-1, 0, 2, 1.5] covers x from -1 up to 1 and y from 0 up to 1.5, measured from the egg.
void ReadArea(const engine::TemplateFields& fields, std::string_view key, Spider_Bullet::Area& area) {
    if (!fields.Has(key)) return;
    std::array<float, 4> rect{area.min.x, area.min.y, area.size.x, area.size.y};
    fields.Read(key, rect);
    area = {{rect[0], rect[1]}, {rect[2], rect[3]}};
}

}  // namespace

const Spider_Bullet::StateRow Spider_Bullet::STATES[4]{
    {State::projectile, &Spider_Bullet::EnterProjectile, &Spider_Bullet::UpdateProjectile},
    {State::Egg_Idle, &Spider_Bullet::EnterEggIdle, &Spider_Bullet::UpdateEggIdle},
    {State::Egg_Warning, &Spider_Bullet::EnterEggWarning, &Spider_Bullet::UpdateEggWarning},
    {State::SpiderWeb, &Spider_Bullet::EnterSpiderWeb, &Spider_Bullet::UpdateSpiderWeb},
};

void Spider_Bullet::Start() {
    engine::GameObject& self = gameObject();
    m_Spine = self.GetComponentInChildren<engine::SkeletonAnimation>(true);
    m_Rigidbody2D = self.GetComponent<engine::Rigidbody2D>();
    if (m_Spine)
        m_Spine->AddEventListener(*this, [this](engine::TrackEntry*, const engine::Event& e) { SpineAnimationEvent(e.name); });
    // Comes last because entering the state plays an animation, which does nothing until m_Spine
    // is found.
    ChangeState(State::projectile);
}

void Spider_Bullet::Update() {
    (this->*STATES[static_cast<int>(m_CurrentState)].update)();
    // Added after the routine, so a state sees the age as it was at the end of the frame before.
    lifeAccumTime += engine::Time::deltaTime();
}

void Spider_Bullet::ChangeState(State state) {
    m_CurrentState = state;
    (this->*STATES[static_cast<int>(state)].enter)();
}

void Spider_Bullet::EnterProjectile() { PlayAnimation(SPIDER_EGG, true); }

void Spider_Bullet::UpdateProjectile() {
    const bool resting = m_Rigidbody2D && m_Rigidbody2D->velocity().y == 0;
    if (resting && lifeAccumTime >= SETTLE_AGE) ChangeState(State::Egg_Idle);
}

void Spider_Bullet::EnterEggIdle() { PlayAnimation(EGG_IDLE_LOOP, true); }

void Spider_Bullet::UpdateEggIdle() {
    autoBoomAccumTime += engine::Time::deltaTime();
    if (HeroInside(boomSearchRange)) ChangeState(State::Egg_Warning);
    // The wait counts only time spent resting, not the fall. An autoBoomTime of 0 makes the egg
    // warn on its first resting update with a time step above 0, wherever the hero is.
    if (autoBoomAccumTime > autoBoomTime) ChangeState(State::Egg_Warning);
}

void Spider_Bullet::EnterEggWarning() { PlayAnimation(EGG_READY, true); }

void Spider_Bullet::UpdateEggWarning() {
    boomCountDownAccumTime += engine::Time::deltaTime();
    if (boomCountDownAccumTime > boomCountDownTime) ChangeState(State::SpiderWeb);
}

void Spider_Bullet::EnterSpiderWeb() { PlayAnimation(EGG_BOOM, false); }

void Spider_Bullet::UpdateSpiderWeb() {
    CharacterController* hero = SpiderWebFX::Hero();
    // Tested on each update of the burst, so a hero who walks in late is caught too. The check
    // flag limits an egg to one catch: without it, a hero who tore the web while the burst still
    // played would be caught again by the same egg.
    if (!hero || SpiderWebFX::IsHolding(hero) || check || !HeroInside(spiderWebAttackRange)) return;
    check = true;
    SpiderWebFX::Hold(*hero, transform());
}

void Spider_Bullet::SpineAnimationEvent(std::string_view name) {
    if (name == EGG_BOOM_END) gameObject().world().Destroy(gameObject());
}

void Spider_Bullet::PlayAnimation(std::string_view name, bool loop) {
    if (m_Spine) m_Spine->SetAnimation(0, name, loop);
}

bool Spider_Bullet::HeroInside(const Area& area) const {
    const CharacterController* hero = SpiderWebFX::Hero();
    if (!hero) return false;
    const engine::Vec3 p = hero->transform().position(), at = transform().position();
    // The area is relative to the egg: an egg at (3, 1) and a hero at (4, 1.5) give the offset (1,
    // 0.5).
    return area.Contains({p.x - at.x, p.y - at.y});
}

void Spider_Bullet::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("autoBoomTime", autoBoomTime);
    fields.Read("boomCountDownTime", boomCountDownTime);
    ReadArea(fields, "boomSearchRange", boomSearchRange);
    ReadArea(fields, "spiderWebAttackRange", spiderWebAttackRange);
}
