#pragma once

#include "game/core/BaseScene.h"

// The scene of a run. Its run flow (rooms, hero, arrivals) arrives with the rooms.
class GameScene final : public BaseScene {
public:
    bool Do_Initialized() override;
    bool Do_Release() override { return true; }
};
