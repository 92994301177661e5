#pragma once

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/autoplay/HeroModel.h"

// What the monsters in front of the hero ask of the automatic player: strike one within the
// sword's reach, or jump over one that cannot be hurt at the moment (an ogre winding up or
// slamming) rather than stand in its blow.
class MonsterThreats {
public:
    enum class Answer { None, Attack, Jump };

    MonsterThreats();
    Answer Facing(const HeroModel::Pose& pose) const;

private:
    engine::LayerMask m_monsters;
    engine::Vec2 m_reachOffset;  // the box ahead, from the hero's feet facing right, in which a swing lands
    engine::Vec2 m_reachSize;
};
