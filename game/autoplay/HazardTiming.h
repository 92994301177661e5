#pragma once

#include "engine/core/Weak.h"
#include "game/autoplay/HeroModel.h"

#include <vector>

class AbsBaseStage;
class AutoTrap;
class BreakableBox;
class JewelBox;
class Thorn;

// What the automatic player knows of a room's traps and loot: where spikes would hurt the hero
// and when (fixed spikes always, timed ones while they are up, read from their own clocks), and
// whether an urn or a box stands within the sword's reach.
class HazardTiming {
public:
    // The world box of an object's collider: centre and half size.
    struct Area {
        float x, y, halfWidth, halfHeight;
    };
    // The room's spikes as they stand at one moment: where each one is, and the timed traps whose
    // clocks say when they are up. A search asks it of every pose it tries, so the spikes' places
    // are read once for the whole search; it holds while the room stands still.
    class Spikes {
    public:
        // Whether the hero's body in `pose`, `seconds` from that moment, touches spikes that are up.
        bool Hurts(const HeroModel::Pose& pose, float seconds) const;

    private:
        friend HazardTiming;
        struct Timed {
            Area area;
            const AutoTrap* trap;
        };
        HeroModel::Box m_body;
        std::vector<Area> m_fixed;
        std::vector<Timed> m_timed;
    };

    HazardTiming(const AbsBaseStage& room, const HeroModel::Shape& shape);

    // The spikes as they stand now.
    Spikes Now() const;
    // Whether an urn not yet smashed or a box stands where a stroke from `pose` reaches.
    bool LootAhead(const HeroModel::Pose& pose) const;

    // Whether a timed trap is up `seconds` from now, its clock as it stands.
    static bool UpAfter(const AutoTrap& trap, float seconds);

private:
    HeroModel::Box m_body;
    std::vector<engine::Weak<Thorn>> m_thorns;
    std::vector<engine::Weak<AutoTrap>> m_traps;
    std::vector<engine::Weak<JewelBox>> m_urns;
    std::vector<engine::Weak<BreakableBox>> m_boxes;
};
