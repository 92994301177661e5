/*
 * Declares the title scene, whose coroutine readies a weakly held UI one frame after it is shown.
 */
#pragma once

#include "engine/core/Weak.h"
#include "game/core/BaseScene.h"
#include "game/ui/meta/UI_TitleScene.h"

class TitleScene final : public BaseScene {
public:
    bool Do_Initialized() override;
    bool Do_Release() override { return true; }

private:
    engine::Coroutine ReadyAfterOneFrame();

    engine::Weak<UI_TitleScene> _titleSceneUI;
};
