#pragma once

#include "game/world/AbsBaseStage.h"

// A room of ordinary monsters.
class BasicMonsterStage final : public AbsBaseStage {
public:
    bool Do_Initialized() override { return EnterAtOrigin("BasicMonsterStage !!"); }
    void Do_Release() override {}
};
