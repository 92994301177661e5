#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Clock.h"
#include "engine/core/CoreServices.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Input.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/core/StepPoses.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ServiceSettings.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderDevice.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AnimationAssets;
class AudioClips;
class Canvases;
class EventSystem;
class Renderer;
class Sprites;

struct EngineOptions {
    std::filesystem::path contentRoot;
    std::filesystem::path dataDirectory;
    std::uint32_t seed = 0;
    std::unique_ptr<AudioDevice> audio;  // null: a silent device that records what plays
    std::unique_ptr<RenderDevice> renderDevice;  // null: a device that draws nothing
    std::vector<std::filesystem::path> fontFiles = Fonts::DefaultFiles();  // the first that has a letter draws it
    bool terminalLog = true;
    std::filesystem::path imageCache;  // where painted images are kept between starts (empty: nowhere)
    std::filesystem::path serviceOverrides;  // laid over the services' settings (empty: none)
    bool servicesAnswerAtOnce = false;       // the services' providers answer without delays or dialogs
};

// The running game: its world, clock, content and services, and the frame loop. There is
// one engine at a time; game code reaches it through the static facades (Time, Random, ...).
//
// One frame: input and app events (from the caller); work posted from other threads; Start of new components; the frame's
// pointer events to the UI (presses on widgets); as many fixed
// 0.02 s steps as are due in scaled time (none at time scale 0), after which the things moved
// in steps are placed for drawing between their last two step poses; Update; coroutines; LateUpdate;
// destruction of what was destroyed; a requested scene load; drawing, through the render device.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    Logger& logger() { return m_logger; }
    Clock& clock() { return m_clock; }
    Input& input() { return m_input; }
    Random& random() { return m_random; }
    ContentStore& content() { return m_content; }
    ComponentRegistry& registry() { return m_registry; }
    CoroutineScheduler& coroutines() { return m_coroutines; }
    World& world() { return m_world; }
    StepPoses& stepPoses() { return m_stepPoses; }
    PhysicsWorld& physics() { return m_physics; }
    Preferences& preferences() { return m_preferences; }
    MainThreadDispatcher& dispatcher() { return m_dispatcher; }
    const ServiceSettings& serviceSettings() const { return m_serviceSettings; }
    AudioDevice& audio() { return *m_audio; }
    AudioClips& clips() { return *m_clips; }
    Renderer& renderer() { return *m_renderer; }
    Canvases& canvases() { return *m_canvases; }
    EventSystem& eventSystem() { return *m_eventSystem; }
    RenderDevice& renderDevice() { return *m_renderDevice; }
    Sprites& sprites() { return *m_sprites; }
    AnimationAssets& animations() { return *m_animations; }
    Fonts& fonts() { return m_fonts; }
    const std::filesystem::path& dataDirectory() const { return m_dataDirectory; }

    void RunFrame(double unscaledDeltaTime);
    void RunFrames(int count, double deltaTime = 1.0 / 60.0);

    // Replaces the scene at the end of the current frame.
    void LoadScene(std::string name);
    // Replaces the scene now (from inside a frame: when the frame ends); false, and the old
    // scene kept, when there is no such scene.
    bool LoadSceneNow(const std::string& name);
    const std::string& sceneName() const { return m_sceneName; }

    void SetApplicationPaused(bool paused);
    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }
    // The end of the application: OnApplicationQuit once, then every object is destroyed.
    void Shutdown();

private:
    Logger m_logger;
    Clock m_clock;
    Input m_input;
    Random m_random;
    ContentStore m_content;
    ComponentRegistry m_registry;
    std::filesystem::path m_dataDirectory;
    Preferences m_preferences;
    MainThreadDispatcher m_dispatcher;
    ServiceSettings m_serviceSettings;
    std::unique_ptr<AudioDevice> m_audio;
    std::unique_ptr<AudioClips> m_clips;
    std::unique_ptr<RenderDevice> m_renderDevice;  // before the textures: they go first
    std::unique_ptr<Sprites> m_sprites;
    std::unique_ptr<AnimationAssets> m_animations;  // after the sprites: its skeletons hold textures
    Fonts m_fonts;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<Canvases> m_canvases;
    std::unique_ptr<EventSystem> m_eventSystem;
    StepPoses m_stepPoses;  // outlives the objects that add their transforms
    PhysicsWorld m_physics{m_content, m_logger};  // outlives the objects whose bodies it holds
    CoroutineScheduler m_coroutines{m_clock};
    CoreServices m_core{m_logger, m_clock, m_input, m_random, m_coroutines};
    World m_world{m_coroutines};  // declared last: its objects go first

    std::optional<std::string> m_pendingScene;
    std::string m_sceneName;
    bool m_inFrame = false;  // between the start of a frame and the end of its updates
    bool m_quitRequested = false;
    bool m_shutDown = false;
};

}  // namespace engine
