#pragma once

#include "game/world/AbsBaseStage.h"

// A room built around traps.
class ObstacleStage final : public AbsBaseStage {
public:
    bool Do_Initialized() override { return EnterAtOrigin("ObstacleStage !!"); }
    void Do_Release() override {}
};
