/*
 * Requests the game scene as soon as this one initializes.
 */
#include "game/core/scenes/MainMenuScene.h"

#include "game/core/Managers.h"
#include "game/core/SceneManagerEx.h"

bool MainMenuScene::Do_Initialized() {
    Managers::Scene().ChangeScene(EnumTypes::SceneType::GameScene);
    return true;
}
