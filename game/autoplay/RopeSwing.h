#pragma once

#include "engine/physics/LayerMask.h"

#include <string_view>

struct CharacterSnapshot;

// The automatic player's rope (skill 104). Running on the ground right under a grapple point
// it throws the rope from the skill button the rope is equipped on; hanging, it lets go with a
// jump at the top of the forward swing, where the hero is highest and the planner takes the
// rest of the way to a ledge. A swing never holds the hero: it lets go after kLongestHang at the
// latest, and a hook that catches nothing comes back by itself.
class RopeSwing {
public:
    enum class Press { None, Rope, Jump };

    static constexpr float kLongestHang = 1.5f;  // seconds on the rope

    // `button`: the HUD button of the equip slot holding the rope; empty when none does.
    explicit RopeSwing(std::string_view button);

    // What to press this frame, `seconds` after the last; None leaves the controls to the pilot.
    Press Decide(const CharacterSnapshot& hero, float seconds);
    std::string_view Button() const { return m_button; }

    // The HUD button of the equip slot holding skill 104 (slot 0 or 2); empty when none does.
    static std::string_view ButtonOfRope();

private:
    // A grapple point the hook would catch if thrown now.
    bool GrappleAbove(const CharacterSnapshot& hero) const;

    std::string_view m_button;
    engine::LayerMask m_grapple;
    float m_hanging = 0;  // seconds on the rope
};
