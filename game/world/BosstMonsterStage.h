/*
 * Initialising logs one line and moves the room to the world origin.
 */
#pragma once

#include "game/world/AbsBaseStage.h"

// A boss room.
class BosstMonsterStage final : public AbsBaseStage {
public:
    bool Do_Initialized() override { return EnterAtOrigin("BosstMonsterStage !!"); }
    void Do_Release() override {}
};
