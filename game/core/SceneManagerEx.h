#pragma once

#include "game/core/BackgroundSceneLoad.h"
#include "game/core/EnumTypes.h"

#include <array>
#include <memory>

class BaseScene;

// Switches scenes by type; a scene is loaded by its type's name.
class SceneManagerEx {
public:
    // The scenes of the build, by position: the title loads position 1 behind its logo.
    static constexpr std::array kBuildScenes = {EnumTypes::SceneType::TitleScene, EnumTypes::SceneType::LobbyScene,
                                                EnumTypes::SceneType::GameScene, EnumTypes::SceneType::MainMenuScene,
                                                EnumTypes::SceneType::JumpMapScene};

    // Logs, clears the scene being left, remembers the type and loads the new scene at the
    // end of the frame. A background load still pending is cancelled.
    void ChangeScene(EnumTypes::SceneType type);
    // Starts loading the scene at this position of the build behind the current one, held
    // back until the handle allows it; null for a position the build lacks.
    std::shared_ptr<BackgroundSceneLoad> LoadSceneAsync(std::size_t buildIndex);
    // The scene change of a background load that was allowed to activate.
    void ActivateBackgroundLoad(const BackgroundSceneLoad& load);

    BaseScene* CurrentScene() const;
    // The last requested type, or the loaded scene's own type while none was requested.
    EnumTypes::SceneType CurrentSceneType() const;
    void SetCurrentSceneType(EnumTypes::SceneType type) { _currentSceneType = type; }

private:
    EnumTypes::SceneType _currentSceneType = EnumTypes::SceneType::None;
    std::weak_ptr<BackgroundSceneLoad> m_pendingLoad;
};
