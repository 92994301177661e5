#pragma once

#include "engine/core/Math.h"
#include "game/data/GSSO_StageData.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The HUD's jump and attack buttons cover the bottom of the portrait view. A room frames its
// hero well when the camera, at rest inside the room's camera limits, shows each foothold of
// the hero's way from the departure gate to the arrival gate above the top of those buttons,
// with half a tile to spare, so that the hero and the ground it runs on stay in sight. The way
// is the shortest one through the room's open cells; its footholds are the cells on it that
// stand on ground.
class FramingCheck {
public:
    static constexpr float kSpare = 0.5f;  // world units between the buttons and the feet

    // The buttons as the HUD ("UI/Scene/UI_GameScene") lays them out at the reference size, and
    // the game camera's view (the camera of "GameScene"); nullopt, with the problem named after
    // its file, when either is missing.
    static std::optional<FramingCheck> Read(std::string& problem);

    // How high above the bottom of the view the hero's feet must show.
    float clearance() const { return m_clearance; }

    // The lowest the camera shows one of the footholds, when that is behind the buttons.
    struct Shortfall {
        engine::Vec2 foothold;
        float shown;       // how high above the bottom of the view it shows
        float highestMin;  // the highest lower camera limit (y) that frames it
    };
    // The worst foothold of the room's way, when the room's camera limits show it behind the
    // buttons. The room stands at the origin, as the game builds it.
    std::optional<Shortfall> Check(const engine::GameObject& room, const RoomData& data, engine::Vec2 departure,
                                   engine::Vec2 arrival) const;

private:
    // The feet on the way from `departure` to `arrival` (the gates' feet, in the room's own
    // units), from the departure on.
    static std::vector<engine::Vec2> Footholds(const engine::GameObject& room, engine::Vec2 departure,
                                               engine::Vec2 arrival);

    FramingCheck(float halfViewHeight, float offsetY, float clearance)
        : m_halfViewHeight(halfViewHeight), m_offsetY(offsetY), m_clearance(clearance) {}

    float m_halfViewHeight;  // the camera's
    float m_offsetY;         // of the camera from what it follows
    float m_clearance;
};
