#pragma once

#include "game/loot/OpeningBox.h"

#include <string_view>

namespace engine {
class Collider2D;
}

// The room's treasure box ("OBJ_TreasureBox"): it opens when the hero reaches the arrival gate
// and pays out gold, a fixed handful in the tutorial and the tables' `TreasureBoxGold` elsewhere.
class TreasureBox final : public OpeningBox {
public:
    static constexpr std::string_view idle_AnimationName = "trasure_box_all/treasure_box_ready";
    static constexpr std::string_view open_AnimationName = "trasure_box_all/treasure_box_open";
    static constexpr std::string_view open_tutorial_AnimationName = "trasure_box_all/treasure_box_open_tutorial";
    static constexpr std::string_view end_AnimationName = "trasure_box_all/treasure_box_open_end";
    static constexpr int kTutorialGold = 5;

    void OpenTreasureBox();
    void HandleSpineColliderEnterEvent(engine::Collider2D&) {}
    void HandleSpineColliderExitEvent(engine::Collider2D&) {}

    void OnEnable() override;

private:
    void HandleSpineAnimationEvent(const engine::Event& e) override;
};
