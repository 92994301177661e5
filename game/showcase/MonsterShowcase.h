#pragma once

#include "game/core/BaseScene.h"

// Drives the monster showcase scene: every monster in it walks for a moment, then holds its
// wind-up (the tell a player reads before each attack) for as long as the scene runs.
class MonsterShowcase final : public BaseScene {
public:
    bool Do_Initialized() override { return true; }
    bool Do_Release() override { return true; }
    void Update() override;

private:
    float m_walked = 0;
};
