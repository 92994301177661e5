#pragma once

#include "game/core/BaseScene.h"

class TitleScene final : public BaseScene {
public:
    bool Do_Initialized() override;
    bool Do_Release() override { return true; }

private:
    engine::Coroutine ReadyAfterOneFrame();
};
