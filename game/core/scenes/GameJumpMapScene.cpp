#include "game/core/scenes/GameJumpMapScene.h"

#include "game/core/Log.h"

bool GameJumpMapScene::Do_Initialized() {
    Log::Show("JumpMapScene : UI_GameScene", Log::ColorType::Green);
    return true;
}
