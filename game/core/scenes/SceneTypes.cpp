/*
 * Binds each scene class to a name in the engine's component registry.
 */
#include "game/core/scenes/SceneTypes.h"

#include "engine/Engine.h"
#include "game/core/scenes/EmptyScene.h"
#include "game/core/scenes/GameJumpMapScene.h"
#include "game/core/scenes/GameScene.h"
#include "game/core/scenes/LobbyScene.h"
#include "game/core/scenes/MainMenuScene.h"
#include "game/core/scenes/TitleScene.h"

void RegisterSceneTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    // Keep a string as it is when its class is renamed: content that names the scene is looked up
    // by that text.
    registry.Register<EmptyScene>("EmptyScene");
    registry.Register<TitleScene>("TitleScene");
    registry.Register<LobbyScene>("LobbyScene");
    registry.Register<MainMenuScene>("MainMenuScene");
    registry.Register<GameScene>("GameScene");
    registry.Register<GameJumpMapScene>("GameJumpMapScene");
}
