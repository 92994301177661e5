#pragma once

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/autoplay/HeroModel.h"

// What the monsters in front of the hero ask of the automatic player: strike one within the
// sword's reach; before one that cannot be hurt at the moment (an ogre winding up or
// slamming), hold the ground swinging while the hero can take its blow, else jump over it.
class MonsterThreats {
public:
    enum class Answer { None, Attack, Jump };

    explicit MonsterThreats(int heroMaxHp);
    Answer Facing(const HeroModel::Pose& pose, int heroHp) const;

private:
    engine::LayerMask m_monsters;
    int m_heroMaxHp;
    engine::Vec2 m_reachOffset;  // the box ahead, from the hero's feet facing right, in which a swing lands
    engine::Vec2 m_reachSize;
};
