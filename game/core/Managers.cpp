/*
 * Creates the root that owns the service managers, hands those managers out, and frames the
 * session with a load at the start and a save at the end. Initialized finds or creates the root
 * object, publishes it in s_instance, starts the sound and purchase services, and then loads the
 * save. The static accessors go through Root, so they work only after s_instance is set. Awake and
 * OnApplicationQuit log the session's times.
 */
#include "game/core/Managers.h"

#include "engine/Engine.h"
#include "game/core/Log.h"
#include "game/core/ResourceManager.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilsEx.h"
#include "game/progress/GameManager.h"
#include "game/services/GamesServicesManager.h"
#include "game/services/PurchaseManager.h"
#include "game/ui/UIManager.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Root prints data() as a C string, which works because the view covers a whole literal with its
// terminator.
constexpr std::string_view kRootName = "@Managers";

std::string LocalDateTime(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Hours are not wrapped into days. For example, 3723004 ms gives "01:02:03.004".
std::string Span(std::chrono::system_clock::duration span) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld", static_cast<long long>(ms / 3600000),
                  static_cast<long long>(ms / 60000 % 60), static_cast<long long>(ms / 1000 % 60),
                  static_cast<long long>(ms % 1000));
    return text;
}

}  // namespace

// GamesServicesManager is given the GameManager, so _game must stay declared before
// _gamesServices: members are built in declaration order and destroyed in reverse.
Managers::Managers()
    : _game(std::make_unique<GameManager>()),
      _resource(std::make_unique<ResourceManager>()),
      _ui(std::make_unique<UIManager>()),
      _scene(std::make_unique<SceneManagerEx>()),
      _sound(std::make_unique<SoundManager>()),
      _gamesServices(GamesServicesManager::CreateLocal(*_game)) {}

// Defined here because unique_ptr needs the complete manager types to delete them, and the header
// only forward-declares them.
Managers::~Managers() = default;

// The two names serve only the message. It goes to stderr and not through Log, and abort ends the
// process without running destructors.
Managers& Managers::Root(const char* accessor, const char* manager) {
    if (s_instance) return *s_instance;
    std::fprintf(stderr, "Managers::%s(): there is no %s, because no \"%s\" root exists\n", accessor, manager,
                 kRootName.data());
    std::abort();
}

GameManager& Managers::Game() { return *Root("Game", "GameManager")._game; }
ResourceManager& Managers::Resource() { return *Root("Resource", "ResourceManager")._resource; }
UIManager& Managers::UI() { return *Root("UI", "UIManager")._ui; }
SceneManagerEx& Managers::Scene() { return *Root("Scene", "SceneManagerEx")._scene; }
SoundManager& Managers::Sound() { return *Root("Sound", "SoundManager")._sound; }
GamesServicesManager& Managers::GamesServices() {
    return *Root("GamesServices", "GamesServicesManager")._gamesServices;
}

// Later scenes call this again and return at once while the root lives.
void Managers::Initialized() {
    if (s_instance) return;
    engine::World& world = engine::Engine::Current().world();
    engine::GameObject* root = world.Find(kRootName);
    if (!root) root = &world.CreateObject(std::string(kRootName));
    // Must be set before InitSaveData, which reads the game manager through it.
    s_instance = &UtilsEx::GetOrAddComponent<Managers>(*root);
    // Keeps the root, and the managers it owns, alive when a scene change clears the world.
    world.DontDestroyOnLoad(*root);
    s_instance->_sound->Init();
    PurchaseManager::Instance();
    InitSaveData();
}

void Managers::InitSaveData() {
    engine::Engine& engine = engine::Engine::Current();
    engine.clock().targetFrameRate = 60;
    s_saveDataPath = (engine.dataDirectory() / "SaveData.json").string();
    Log::Show("세이브 경로 : " + s_saveDataPath, Log::ColorType::White);
    GameManager& game = *s_instance->_game;
    // The path goes in first, because neither LoadGame nor SaveGame is passed one.
    game.SetSavePath(s_saveDataPath);
    // When nothing could be loaded, the state now in memory is written out at once.
    if (!game.LoadGame()) game.SaveGame();
}

void Managers::Awake() {
    // Kept for OnApplicationQuit, which subtracts it to get the session's length.
    _sessionStartTime = std::chrono::system_clock::now();
    Log::Show("Game session start @: " + LocalDateTime(_sessionStartTime), Log::ColorType::Green);
}

void Managers::OnApplicationQuit() {
    _sessionEndTime = std::chrono::system_clock::now();
    Log::Show("Game session ended @: " + LocalDateTime(_sessionEndTime), Log::ColorType::Green);
    Log::Show("Game session lasted: " + Span(_sessionEndTime - _sessionStartTime), Log::ColorType::Green);
    _game->SaveGame();
}
