#pragma once

#include "game/core/BaseScene.h"

// The practice scene reached from the title's jump-mode button: the practice room with the
// hero, without room progression. The room and the hero arrive with the rooms.
class GameJumpMapScene final : public BaseScene {
public:
    bool Do_Initialized() override;
    bool Do_Release() override { return true; }
};
