/*
 * Lets the active monsters walk for half a second, then on each frame moves any that is walking
 * into its wind-up.
 */
#include "game/showcase/MonsterShowcase.h"

#include "engine/core/Time.h"
#include "game/monster/Monster.h"

#include <limits>

namespace {
// How long the monsters walk before they wind up.
constexpr float kWalkSeconds = 0.5f;
}  // namespace

void MonsterShowcase::Update() {
    m_walked += engine::Time::deltaTime();
    if (m_walked < kWalkSeconds) return;
    for (Monster* monster : Monster::Actives()) {
        // Repeated each frame, so a monster that becomes active later is held too.
        monster->attackReadyTime = std::numeric_limits<float>::infinity();
        if (monster->CurrentState() == EnumTypes::MonsterState::Moving) monster->ChangeState(EnumTypes::MonsterState::AttackReady);
    }
}
