#pragma once

#include "game/world/AbsBaseStage.h"

// A room of stronger monsters.
class EliteMonsterStage final : public AbsBaseStage {
public:
    bool Do_Initialized() override { return EnterAtOrigin("EliteMonsterStage !!"); }
    void Do_Release() override {}
};
