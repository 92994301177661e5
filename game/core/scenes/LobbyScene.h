#pragma once

#include "game/core/BaseScene.h"

class LobbyScene final : public BaseScene {
public:
    bool Do_Initialized() override;
    bool Do_Release() override { return true; }
    void Start() override;

private:
    engine::Coroutine StartServicesThenMusic();
};
