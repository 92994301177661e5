#include "game/autoplay/MonsterThreats.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/data/Database.h"
#include "game/monster/Monster.h"

#include <array>

namespace {
// A little short of the sword's reach, so that a swing that begins as the monster comes in lands.
constexpr float kShort = 0.85f;
// The share of its health down to which the hero stands up to a guarded monster's blow.
constexpr float kBrave = 0.3f;
}  // namespace

MonsterThreats::MonsterThreats(int heroMaxHp) : m_monsters(engine::LayerMask::GetMask({"Monster"})), m_heroMaxHp(heroMaxHp) {
    // The first swing's hit box, from the attack data.
    if (const AttackData* swing = Database::Instance()->AttackDatas.FindAttack(EnumTypes::AttackMotionTypes::GroundAttack)) {
        m_reachOffset = {swing->ColliderOffset.x * kShort, swing->ColliderOffset.y};
        m_reachSize = {swing->ColliderSize.x * kShort, swing->ColliderSize.y};
    }
}

MonsterThreats::Answer MonsterThreats::Facing(const HeroModel::Pose& pose, int heroHp) const {
    // A press while the hero still strikes would only start that swing again; a jump over a
    // monster goes only from a run (in the air the jump plan goes on).
    if (pose.requested || pose.mode != HeroModel::Mode::Run) return Answer::None;
    std::array<engine::Collider2D*, 4> found{};
    const int count = engine::Physics2D::OverlapBox({pose.x + pose.face * m_reachOffset.x, pose.y + m_reachOffset.y},
                                                    m_reachSize, 0, m_monsters, found);
    bool any = false, guarded = false;
    for (int i = 0; i < count; ++i) {
        // Anything on the monster layer is struck, unless it is a monster that is dead or guarded.
        const Monster* monster = found[static_cast<std::size_t>(i)]->gameObject().GetComponentInParent<Monster>();
        if (monster && monster->CurrentState() == EnumTypes::MonsterState::Dead) continue;
        any = true;
        guarded = guarded || (monster && !monster->Rules().damagedIn.contains(monster->CurrentState()));
    }
    if (!any) return Answer::None;
    const bool brave = static_cast<float>(heroHp) > kBrave * static_cast<float>(m_heroMaxHp);
    return guarded && !brave ? Answer::Jump : Answer::Attack;
}
