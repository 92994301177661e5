/*
 * Starts, drives and ends the one running engine. The constructor wires the services together,
 * registers the built-in components by name and publishes the engine for static access; the
 * destructor undoes this in reverse, objects first. RunFrame is the heart: it advances the clock,
 * then takes the world, physics, coroutines and UI through a fixed order of phases. Scene changes
 * go through a pending name whenever a frame is under way, so that objects are not torn down while
 * their own code runs.
 */
#include "engine/Engine.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TileLayerRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// Set as the constructor's work is done and cleared by the destructor; it does not own the engine.
Engine* s_current = nullptr;
}  // namespace

// The members are built in the order the header declares them, whatever the order here. Several
// take references to earlier ones, such as the event system to the canvases and the render device,
// so moving a declaration can hand out something not yet built.
Engine::Engine(EngineOptions options)
    : m_random(options.seed),
      m_content(options.contentRoot, m_logger),
      m_dataDirectory(options.dataDirectory),
      m_preferences(m_dataDirectory / "Preferences.json", m_logger),
      m_serviceSettings(options.contentRoot, options.serviceOverrides, options.servicesAnswerAtOnce, m_logger),
      m_audio(options.audio ? std::move(options.audio) : std::make_unique<NullAudioDevice>()),
      m_clips(std::make_unique<AudioClips>(m_content, m_logger)),
      m_renderDevice(options.renderDevice ? std::move(options.renderDevice) : std::make_unique<NullRenderDevice>()),
      m_sprites(std::make_unique<Sprites>(m_content, m_logger, options.imageCache)),
      m_animations(std::make_unique<AnimationAssets>(m_content, *m_sprites, m_logger)),
      m_fonts(std::move(options.fontFiles), m_logger),
      m_renderer(std::make_unique<Renderer>()),
      m_canvases(std::make_unique<Canvases>()),
      m_eventSystem(std::make_unique<EventSystem>(*m_canvases, *m_renderDevice, m_logger)) {
    // Throwing here destroys the new members but does not run ~Engine, so s_current still points
    // to the engine that was already running.
    if (s_current) throw std::logic_error("only one engine can run at a time");
    m_logger.SetTerminal(options.terminalLog);
    m_registry.Register<AudioSource>("AudioSource");
    m_registry.Register<Camera>("Camera");
    m_registry.Register<SpriteRenderer>("SpriteRenderer");
    m_registry.Register<TileLayerRenderer>("TileLayerRenderer");
    m_registry.Register<ParticleSystem>("ParticleSystem");
    m_registry.Register<TextRenderer>("TextRenderer");
    m_registry.Register<SkeletonAnimation>("SkeletonAnimation");
    m_registry.Register<Animator>("Animator");
    m_registry.Register<Rigidbody2D>("Rigidbody2D");
    m_registry.Register<BoxCollider2D>("BoxCollider2D");
    m_registry.Register<PolygonCollider2D>("PolygonCollider2D");
    m_registry.Register<EdgeCollider2D>("EdgeCollider2D");
    m_registry.Register<DistanceJoint2D>("DistanceJoint2D");
    m_registry.Register<Canvas>("Canvas");
    m_registry.Register<RectTransform>("RectTransform");
    m_registry.Register<CanvasGroup>("CanvasGroup");
    m_registry.Register<Image>("Image");
    m_registry.Register<Text>("Text");
    m_registry.Register<Button>("Button");
    m_registry.Register<Slider>("Slider");
    m_renderer->SetScreenPass(m_canvases.get());
    s_current = this;
    CoreServices::SetCurrent(&m_core);
}

Engine::~Engine() {
    // The objects go while Current() and the core services still answer, since code that runs on
    // their destruction may call them.
    m_world.DestroyAll();
    m_coroutines.Clear();
    CoreServices::SetCurrent(nullptr);
    s_current = nullptr;
}

Engine& Engine::Current() {
    if (!s_current) throw std::logic_error("no engine is running");
    return *s_current;
}

bool Engine::Exists() { return s_current != nullptr; }

void Engine::RunFrame(double unscaledDeltaTime) {
    Clock& c = m_clock;
    // The cap applies to game time only: after a long stall the scaled time grows by at most the
    // maximum, which also bounds the fixed steps to catch up on, while the unscaled time takes the
    // full value.
    const double frameTime = std::min(unscaledDeltaTime, Clock::maximumDeltaTime);
    const double scaled = frameTime * c.timeScale;
    ++c.frameCount;
    c.unscaledDeltaTime = unscaledDeltaTime;
    c.unscaledTime += unscaledDeltaTime;
    c.time += scaled;
    // Sound follows real time, so neither the time scale nor the cap slows it down.
    m_audio->Advance(unscaledDeltaTime);

    m_inFrame = true;
    m_dispatcher.RunPending();
    m_world.StartPending();
    m_eventSystem->Process(m_input);

    c.fixedAccumulator += scaled;
    c.inFixedStep = true;
    // Code in a fixed step reads the step's length as its delta time; the frame's own value is put
    // back after the loop, before Update.
    c.deltaTime = Clock::fixedDeltaTime;
    m_stepPoses.BeforeSteps();
    // What is left over is kept for the next frame. At 60 frames a second the first frame has
    // 0.0167 s and makes no step, the second has 0.0333 s, makes one and keeps 0.0133 s; six
    // frames make five steps. The small tolerance keeps a sum that rounding left just under 0.02
    // from delaying its step by a frame.
    while (c.fixedAccumulator + 1e-9 >= Clock::fixedDeltaTime) {
        c.fixedAccumulator -= Clock::fixedDeltaTime;
        ++c.fixedStepCount;
        m_world.FixedUpdate();
        m_physics.Step(static_cast<float>(Clock::fixedDeltaTime));
        m_stepPoses.AfterStep();
    }
    m_stepPoses.Blend(c.fixedStepFraction());
    c.inFixedStep = false;
    c.deltaTime = scaled;

    m_world.Update();
    m_coroutines.Tick();
    m_world.LateUpdate();
    // Objects destroyed during the frame are removed only here, after the last update that could
    // still be walking over them.
    m_world.FlushDestroyed();
    m_input.EndFrame();
    m_inFrame = false;

    // The name is taken out before the load, so an unknown scene is reported once and not again
    // each frame, and a request made during the load stays for the next frame. m_inFrame must
    // already be false, or LoadSceneNow would only put the name back.
    if (m_pendingScene) LoadSceneNow(*std::exchange(m_pendingScene, std::nullopt));
    m_renderer->Render(*m_renderDevice);
}

void Engine::RunFrames(int count, double deltaTime) {
    // A quit request lets the current frame finish and stops the next one.
    for (int i = 0; i < count && !m_quitRequested; ++i) RunFrame(deltaTime);
}

// A second request in the same frame replaces the first; whether the scene exists is checked only
// when the frame ends.
void Engine::LoadScene(std::string name) { m_pendingScene = std::move(name); }

bool Engine::LoadSceneNow(const std::string& name) {
    // Read before anything is torn down, so a failure leaves the old scene whole.
    const auto scene = m_content.LoadScene(name);
    if (!scene) {
        m_logger.Error("no scene named \"" + name + "\" (looked for " +
                       (m_content.root() / "Scenes" / (name + ".json")).string() + ")");
        return false;
    }
    if (m_inFrame) {  // objects of the old scene are running: replace it when the frame ends
        m_pendingScene = name;
        return true;
    }
    m_world.UnloadScene();
    // Set before the build, so that code run by it already sees the new name.
    m_sceneName = name;
    BuildScene(*scene);
    return true;
}

void Engine::SetApplicationPaused(bool paused) {
    m_world.ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Shutdown() {
    if (m_shutDown) return;
    // Set before the callbacks, so a Shutdown called from one of them returns at once. All
    // components hear of the quit before the first object is destroyed.
    m_shutDown = true;
    m_world.ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
    m_world.DestroyAll();
}

}  // namespace engine
