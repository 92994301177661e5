/*
 * Binds the root, the event listener and the five scene classes to the names templates use; the
 * string is the key, so renaming a class must leave it alone.
 */
#include "game/core/GameComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/core/GameEvent.h"
#include "game/core/Managers.h"
#include "game/core/scenes/GameJumpMapScene.h"
#include "game/core/scenes/GameScene.h"
#include "game/core/scenes/LobbyScene.h"
#include "game/core/scenes/MainMenuScene.h"
#include "game/core/scenes/TitleScene.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    registry.Register<Managers>("Managers");
    registry.Register<GameEventListener>("GameEventListener");
    registry.Register<TitleScene>("TitleScene");
    registry.Register<LobbyScene>("LobbyScene");
    registry.Register<MainMenuScene>("MainMenuScene");
    registry.Register<GameScene>("GameScene");
    // The component is named GameJumpMapScene, while the scene it belongs with is loaded as
    // "JumpMapScene", the SceneType name.
    registry.Register<GameJumpMapScene>("GameJumpMapScene");
}
