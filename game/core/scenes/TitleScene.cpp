/*
 * Shows the title UI and tells it one frame later that it may start.
 */
#include "game/core/scenes/TitleScene.h"

#include "game/core/Managers.h"
#include "game/ui/UIManager.h"

bool TitleScene::Do_Initialized() {
    _titleSceneUI = Managers::UI().ShowSceneUI<UI_TitleScene>();
    StartCoroutine(ReadyAfterOneFrame());
    return true;
}

engine::Coroutine TitleScene::ReadyAfterOneFrame() {
    co_await engine::NextFrame{};
    // The UI is held weakly, so it may be gone after the wait.
    if (UI_TitleScene* title = _titleSceneUI.get()) title->ReadyToStart();
}
