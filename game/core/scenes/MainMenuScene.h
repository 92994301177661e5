#pragma once

#include "game/core/BaseScene.h"

// A scene that only passes on to the game scene.
class MainMenuScene final : public BaseScene {
public:
    bool Do_Initialized() override;
    bool Do_Release() override { return true; }
};
