#pragma once

#include "game/core/EnumTypes.h"

class BaseScene;

// Switches scenes by type; a scene is loaded by its type's name.
class SceneManagerEx {
public:
    // Logs, clears the scene being left, remembers the type and loads the new scene at the
    // end of the frame.
    void ChangeScene(EnumTypes::SceneType type);

    BaseScene* CurrentScene() const;
    // The last requested type, or the loaded scene's own type while none was requested.
    EnumTypes::SceneType CurrentSceneType() const;
    void SetCurrentSceneType(EnumTypes::SceneType type) { _currentSceneType = type; }

private:
    EnumTypes::SceneType _currentSceneType = EnumTypes::SceneType::None;
};
