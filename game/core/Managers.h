#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/core/ResourceManager.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/SoundManager.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"

#include <chrono>
#include <string>

// The root of the running game, on the persistent object "@Managers": it owns the service
// managers for the whole process and is reached statically from everywhere. The accessors
// give null while no root exists; they never create it.
class Managers final : public engine::Component {
public:
    static Managers* Instance() { return s_instance.get(); }
    static GameManager* Game();
    static ResourceManager* Resource();
    static UIManager* UI();
    static SceneManagerEx* Scene();
    static SoundManager* Sound();

    // Creates the root once (from the first scene's start-up).
    static void Initialized();
    // Fixes the frame rate, computes the save path and loads the save file (or writes the
    // first-run defaults at once).
    static void InitSaveData();

    static inline std::string s_saveDataPath;

    void Awake() override;
    void OnApplicationQuit() override;

private:
    static inline engine::Weak<Managers> s_instance;

    GameManager _game;
    ResourceManager _resource;
    UIManager _ui;
    SceneManagerEx _scene;
    SoundManager _sound;
    std::chrono::system_clock::time_point _sessionStartTime;
    std::chrono::system_clock::time_point _sessionEndTime;
};
