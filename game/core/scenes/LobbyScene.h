/*
 * Declares the lobby scene, which holds its UI by weak reference and starts services and music
 * from a coroutine.
 */
#pragma once

#include "engine/core/Weak.h"
#include "game/core/BaseScene.h"
#include "game/ui/meta/UI_LobbyScene.h"

class LobbyScene final : public BaseScene {
public:
    bool Do_Initialized() override;
    bool Do_Release() override { return true; }
    void Start() override;

private:
    engine::Coroutine StartServicesThenMusic();

    engine::Weak<UI_LobbyScene> m_UI_LobbyScene;
};
