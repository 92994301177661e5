#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <chrono>
#include <memory>
#include <string>

class GameManager;
class GamesServicesManager;
class ResourceManager;
class SceneManagerEx;
class SoundManager;
class UIManager;

// The root of the running game, on the persistent object "@Managers": it owns the service
// managers for the whole process and is reached statically from everywhere. Instance() gives
// null while no root exists; the manager accessors never create it: called without a root they
// stop the program with a message naming the missing manager.
class Managers final : public engine::Component {
public:
    Managers();
    ~Managers() override;

    static Managers* Instance() { return s_instance.get(); }
    static GameManager& Game();
    static ResourceManager& Resource();
    static UIManager& UI();
    static SceneManagerEx& Scene();
    static SoundManager& Sound();
    static GamesServicesManager& GamesServices();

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

    static Managers& Root(const char* accessor, const char* manager);

    std::unique_ptr<GameManager> _game;
    std::unique_ptr<ResourceManager> _resource;
    std::unique_ptr<UIManager> _ui;
    std::unique_ptr<SceneManagerEx> _scene;
    std::unique_ptr<SoundManager> _sound;
    std::unique_ptr<GamesServicesManager> _gamesServices;
    std::chrono::system_clock::time_point _sessionStartTime;
    std::chrono::system_clock::time_point _sessionEndTime;
};
