#include "game/core/scenes/TitleScene.h"

#include "game/core/Log.h"

bool TitleScene::Do_Initialized() {
    // The title screen (and its ReadyToStart) arrives with the screens; until then the
    // scene says what it would show.
    Log::Show("TitleScene : UI_TitleScene", Log::ColorType::Green);
    StartCoroutine(ReadyAfterOneFrame());
    return true;
}

engine::Coroutine TitleScene::ReadyAfterOneFrame() {
    co_await engine::NextFrame{};
    Log::Show("TitleScene : ReadyToStart", Log::ColorType::Green);
}
