#include "game/autoplay/MonsterThreats.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/monster/Monster.h"

#include <array>

namespace {
// Where the sword reaches from the hero's feet, and a little further: the middle and size of
// the box ahead in which a monster is struck.
constexpr float kReachAhead = 1.0f, kReachHeight = 0.75f;
constexpr engine::Vec2 kReach{2.0f, 1.3f};
}  // namespace

MonsterThreats::MonsterThreats() : m_monsters(engine::LayerMask::GetMask({"Monster"})) {}

MonsterThreats::Answer MonsterThreats::Facing(const HeroModel::Pose& pose) const {
    std::array<engine::Collider2D*, 4> found{};
    const int count = engine::Physics2D::OverlapBox({pose.x + pose.face * kReachAhead, pose.y + kReachHeight}, kReach, 0,
                                                    m_monsters, found);
    Answer answer = Answer::None;
    for (int i = 0; i < count; ++i) {
        const Monster* monster = found[static_cast<std::size_t>(i)]->gameObject().GetComponentInParent<Monster>();
        if (!monster || monster->CurrentState() == EnumTypes::MonsterState::Dead) continue;
        if (monster->Rules().damagedIn.contains(monster->CurrentState())) return Answer::Attack;
        answer = Answer::Jump;
    }
    // Over a guarded monster only from a run; in the air the jump plan goes on.
    return answer == Answer::Jump && pose.mode != HeroModel::Mode::Run ? Answer::None : answer;
}
