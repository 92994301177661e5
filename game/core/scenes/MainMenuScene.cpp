#include "game/core/scenes/MainMenuScene.h"

#include "game/core/Managers.h"

bool MainMenuScene::Do_Initialized() {
    Managers::Scene()->ChangeScene(EnumTypes::SceneType::GameScene);
    return true;
}
