/*
 * Initialising logs one line and moves the room to the world origin.
 */
#pragma once

#include "game/world/AbsBaseStage.h"

// An ordinary room.
class DefaultStage final : public AbsBaseStage {
public:
    bool Do_Initialized() override { return EnterAtOrigin("DefaultStage !!"); }
    void Do_Release() override {}
};
