#pragma once

#include "game/core/BaseScene.h"

// A scene of nothing but the root and the core objects, which stays until it is left: a quiet
// stage for tests and tools that build their own objects (the title moves on by itself).
class EmptyScene final : public BaseScene {
public:
    bool Do_Initialized() override { return true; }
    bool Do_Release() override { return true; }
};
