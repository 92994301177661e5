#include "game/core/scenes/GameScene.h"

#include "game/core/Log.h"

bool GameScene::Do_Initialized() {
    Log::Show("GameScene : UI_GameScene", Log::ColorType::Green);
    return true;
}
