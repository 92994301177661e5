#pragma once

#include "engine/core/Component.h"

// Keys and pad buttons as the hero's two buttons, for play at a desk: Space, Up, W, K or the
// pad's south button jump; X, J or the pad's west or east button attack. They count only while
// the game takes the buttons.
class HeroKeyboardInput final : public engine::Component {
public:
    void Update() override;
};
