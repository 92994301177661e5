#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

#include <string_view>

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

// The spider's egg: it falls, rests, and once the hero comes near (or it has waited long enough)
// it warns and bursts into a web; a hero inside the web's area then is caught (SpiderWebFX).
class Spider_Bullet final : public engine::Component {
public:
    enum class State { projectile = 0, Egg_Idle = 1, Egg_Warning = 2, SpiderWeb = 3 };

    // An area around the egg where it rests: from `min` (left, bottom), `size` wide and high;
    // the left and bottom edges belong to it, the right and top ones do not.
    struct Area {
        engine::Vec2 min{};
        engine::Vec2 size{};
        bool Contains(engine::Vec2 offset) const {
            return min.x <= offset.x && offset.x < min.x + size.x && min.y <= offset.y && offset.y < min.y + size.y;
        }
    };

    static constexpr std::string_view SPIDER_EGG = "spider_egg";
    static constexpr std::string_view EGG_IDLE_LOOP = "egg_idle_loop";
    static constexpr std::string_view EGG_READY = "egg_ready";
    static constexpr std::string_view EGG_BOOM = "egg_boom";
    static constexpr std::string_view EGG_BOOM_END = "egg_boom_end";
    // A falling egg passes a vertical speed of 0 at the top of its arc: only an egg at least this
    // old settles.
    static constexpr float SETTLE_AGE = 0.5f;

    float autoBoomTime = 0;
    float boomCountDownTime = 0;
    Area boomSearchRange;       // where the hero makes a resting egg warn
    Area spiderWebAttackRange;  // where the burst catches the hero

    State CurrentState() const { return m_CurrentState; }
    bool HasCaught() const { return check; }

    void Start() override;
    void Update() override;

    // autoBoomTime, boomCountDownTime, boomSearchRange and spiderWebAttackRange ([x, y, width,
    // height] from the egg)
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    using Routine = void (Spider_Bullet::*)();
    struct StateRow {
        State state;
        Routine enter;
        Routine update;
    };
    static const StateRow STATES[4];  // in the order of State

    void ChangeState(State state);
    void EnterProjectile();
    void UpdateProjectile();
    void EnterEggIdle();
    void UpdateEggIdle();
    void EnterEggWarning();
    void UpdateEggWarning();
    void EnterSpiderWeb();
    void UpdateSpiderWeb();
    void SpineAnimationEvent(std::string_view name);
    void PlayAnimation(std::string_view name, bool loop);
    // Whether the hero stands inside `area` around the egg.
    bool HeroInside(const Area& area) const;

    engine::Weak<engine::SkeletonAnimation> m_Spine;
    engine::Weak<engine::Rigidbody2D> m_Rigidbody2D;
    State m_CurrentState = State::projectile;
    float autoBoomAccumTime = 0;
    float boomCountDownAccumTime = 0;
    float lifeAccumTime = 0;
    bool check = false;  // this egg has caught the hero
};
