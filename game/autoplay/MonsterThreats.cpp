#include "game/autoplay/MonsterThreats.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/data/Database.h"
#include "game/monster/Monster.h"

#include <array>

namespace {
// A little short of the sword's reach, so that a swing that begins as the monster comes in lands.
constexpr float kShort = 0.85f;
}  // namespace

MonsterThreats::MonsterThreats() : m_monsters(engine::LayerMask::GetMask({"Monster"})) {
    // The first swing's hit box, from the attack data.
    if (const AttackData* swing = Database::Instance()->AttackDatas.FindAttack(EnumTypes::AttackMotionTypes::GroundAttack)) {
        m_reachOffset = {swing->ColliderOffset.x * kShort, swing->ColliderOffset.y};
        m_reachSize = {swing->ColliderSize.x * kShort, swing->ColliderSize.y};
    }
}

MonsterThreats::Answer MonsterThreats::Facing(const HeroModel::Pose& pose) const {
    std::array<engine::Collider2D*, 4> found{};
    const int count = engine::Physics2D::OverlapBox({pose.x + pose.face * m_reachOffset.x, pose.y + m_reachOffset.y},
                                                    m_reachSize, 0, m_monsters, found);
    Answer answer = Answer::None;
    for (int i = 0; i < count; ++i) {
        const Monster* monster = found[static_cast<std::size_t>(i)]->gameObject().GetComponentInParent<Monster>();
        if (!monster || monster->CurrentState() == EnumTypes::MonsterState::Dead) continue;
        // A press while the hero still strikes would only start that swing again.
        if (monster->Rules().damagedIn.contains(monster->CurrentState())) return pose.requested ? Answer::None : Answer::Attack;
        answer = Answer::Jump;
    }
    // Over a guarded monster only from a run; in the air the jump plan goes on.
    return answer == Answer::Jump && pose.mode != HeroModel::Mode::Run ? Answer::None : answer;
}
