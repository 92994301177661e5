#pragma once

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

#include <string_view>

struct CharacterSnapshot;

// When the automatic player presses a skill button. Each active skill has its moment, taken only
// while the hero runs on the ground: a monster open to a hit within the skill's reach ahead (for
// the defense, a guarded one whose blow is coming), or little HP left for the healing strike; a
// skill that carries the hero along casts only where the ground goes on all the way, so that it
// never drops the hero into a pit. It says which button to press;
// pressing it is the player's.
class SkillCaster {
public:
    static constexpr int kPauseFrames = 20;  // between two presses

    SkillCaster();

    // The skill button to press this frame ("Skill1", "Skill2"), or none.
    std::string_view Decide(const CharacterSnapshot& hero, int maxHp);

    // The moment of one skill.
    struct Moment {
        int id;
        float reach;     // a monster within this far ahead (0: none needed)
        float clear;     // and none nearer than this
        bool onGuard;    // the monster in reach is guarded (its blow is coming), not open to a hit
        float carries;   // ground needed this far along the facing (below 0: behind)
        float healBelow; // a share of the maximum HP under which it is cast (0: never for that)
        bool once;       // cast once per room, whatever is near
    };
    // What stands ahead between two distances: nothing, monsters open to a hit, or a guarded one.
    enum class Sight { Nothing, Open, Guarded };
    static const Moment* MomentOf(int skillID);

private:
    bool IsMoment(const Moment& moment, const CharacterSnapshot& hero, int maxHp) const;
    Sight Ahead(engine::Vec3 feet, float face, float from, float to) const;
    bool GroundAlong(engine::Vec3 feet, float face, float distance) const;

    engine::LayerMask m_monsters;
    engine::LayerMask m_ground;
    int m_wait = 0;
    int m_castThisRoom = 0;  // id of the one-per-room skill already cast
};
