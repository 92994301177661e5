#include "app/Program.h"

#include "engine/Engine.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/platform/DataDirectory.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SdlRenderDevice.h"
#include "game/GameTypes.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/replay/GameState.h"
#include "game/replay/Recorder.h"
#include "game/replay/Replayer.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <utility>

namespace {

// Taken while the program starts up, before main: the first frame's report counts from here.
const auto kProcessStart = std::chrono::steady_clock::now();

constexpr double kHeadlessFrameTime = 1.0 / 60.0;
constexpr int kScreenshotWidth = 720;  // a headless screenshot shows the reference screen
constexpr int kScreenshotHeight = 1280;

// Whether the machine has a graphics processor to draw with. On Linux, one that can render has
// a render node under /dev/dri; elsewhere the platform's own renderer is taken on trust.
bool HasGraphicsProcessor() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    return true;
#endif
}

struct Window {
    SDL_Window* window = nullptr;

    ~Window() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }
    // A portrait window sized to fit the screen; false (with SDL's reason) without a display.
    // Without a graphics processor, OpenGL would be Mesa's software rasteriser, which takes a
    // tenth of a second to start and several times the processor time of SDL's own renderer to
    // draw a frame: then SDL's renderer draws straight into the window. (SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.)
    bool Open() {
        if (!HasGraphicsProcessor()) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
        // Under X, SDL opens an input method for typed text, which reads the locale's compose
        // table at once: half a megabyte for the UTF-8 locales, a tenth of the wait for the first
        // frame. The game takes no typed text (its keys are read as keys), so the table is empty
        // unless the environment names one.
        setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) return false;
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        const int height = std::min(1280, usable.h * 9 / 10);
        window = SDL_CreateWindow("Gatebound", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        return window != nullptr;
    }
};

// What the frames are drawn on: the window; headless, an image in memory when a screenshot is
// wanted (and nothing otherwise). Null when the window cannot be drawn on.
std::unique_ptr<engine::SdlRenderDevice> OpenScreen(const Window& window, bool headless, const ProgramOptions& options) {
    std::string problem;
    auto screen = headless ? engine::SdlRenderDevice::Offscreen(kScreenshotWidth, kScreenshotHeight, problem)
                           : engine::SdlRenderDevice::ForWindow(window.window, !options.screenshot.empty(), problem);
    if (!screen) std::fprintf(stderr, "gatebound: cannot draw (%s)\n", problem.c_str());
    return screen;
}

// The keys and pad buttons the game knows; others are not reported.
std::optional<engine::Key> KeyOf(const SDL_Event& event) {
    using engine::Key;
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        switch (event.key.keysym.sym) {
            case SDLK_SPACE: return Key::Space;
            case SDLK_UP: return Key::Up;
            case SDLK_w: return Key::W;
            case SDLK_k: return Key::K;
            case SDLK_x: return Key::X;
            case SDLK_j: return Key::J;
            case SDLK_a: return Key::A;
            case SDLK_s: return Key::S;
            case SDLK_ESCAPE: return Key::Escape;
            case SDLK_RETURN: return Key::Return;
            case SDLK_TAB: return Key::Tab;
            default: return std::nullopt;
        }
    }
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (event.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_A: return Key::PadSouth;
            case SDL_CONTROLLER_BUTTON_X: return Key::PadWest;
            case SDL_CONTROLLER_BUTTON_B: return Key::PadEast;
            case SDL_CONTROLLER_BUTTON_Y: return Key::PadNorth;
            case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
            case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
            case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
            case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
            default: return std::nullopt;
        }
    }
    return std::nullopt;
}

// The left mouse button and each finger on a touch screen, in the pixels the frames are drawn
// in (a high-density window has more of them than its size in points). The mouse that SDL
// makes up from touches is left out: the touches come themselves.
std::optional<engine::PointerInput> PointerOf(const SDL_Event& event, engine::Engine& engine) {
    using Phase = engine::PointerInput::Phase;
    const auto drawnWidth = static_cast<float>(engine.renderDevice().width());
    const auto drawnHeight = static_cast<float>(engine.renderDevice().height());
    auto mouse = [&](Uint32 windowId, int x, int y, Phase phase) -> std::optional<engine::PointerInput> {
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
        if (width <= 0 || height <= 0) return std::nullopt;
        return engine::PointerInput{phase, engine::PointerInput::kMouse,
                                    {static_cast<float>(x) * drawnWidth / static_cast<float>(width),
                                     static_cast<float>(y) * drawnHeight / static_cast<float>(height)}};
    };
    auto finger = [&](Phase phase) -> std::optional<engine::PointerInput> {
        return engine::PointerInput{phase, event.tfinger.fingerId,
                                    {event.tfinger.x * drawnWidth, event.tfinger.y * drawnHeight}};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.button.windowID, event.button.x, event.button.y,
                         event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return mouse(event.motion.windowID, event.motion.x, event.motion.y, Phase::Move);
        case SDL_FINGERDOWN: return finger(Phase::Down);
        case SDL_FINGERMOTION: return finger(Phase::Move);
        case SDL_FINGERUP: return finger(Phase::Up);
        default: return std::nullopt;
    }
}

// Window and app events: closing quits; losing focus or going to the background pauses; keys,
// pad buttons, the mouse and touches go to the engine's input; a pad plugged in is opened.
void PumpEvents(engine::Engine& engine, bool& paused) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (const auto key = KeyOf(event)) engine.input().Press(*key);
        if (const auto pointer = PointerOf(event, engine))
            engine.input().Pointer(pointer->phase, pointer->pointerId, pointer->position);
        if (event.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(event.cdevice.which);
        bool pause = paused;
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) engine.Quit();
        if (event.type == SDL_APP_WILLENTERBACKGROUND) pause = true;
        if (event.type == SDL_APP_DIDENTERFOREGROUND) pause = false;
        if (event.type == SDL_WINDOWEVENT) {
            const auto e = event.window.event;
            if (e == SDL_WINDOWEVENT_FOCUS_LOST || e == SDL_WINDOWEVENT_MINIMIZED) pause = true;
            if (e == SDL_WINDOWEVENT_FOCUS_GAINED || e == SDL_WINDOWEVENT_RESTORED) pause = false;
        }
        if (pause != paused) {
            paused = pause;
            engine.SetApplicationPaused(paused);
        }
    }
}

// Runs one frame; the first one is reported, when asked, with the time since the start.
void RunFrame(engine::Engine& engine, double seconds, long long frame, const ProgramOptions& options) {
    engine.RunFrame(seconds);
    if (frame == 0 && options.reportFirstFrame) {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - kProcessStart;
        std::printf("first frame presented %.1f ms after the start\n", elapsed.count());
        std::fflush(stdout);
    }
}

// A recorded run keeps its frame times in whole microseconds, and plays with just those.
double RecordedFrameTime(Recorder& recorder, double seconds) {
    const auto microseconds = std::max<std::int64_t>(1, std::llround(seconds * 1e6));
    recorder.FrameTime(microseconds);
    return static_cast<double>(microseconds) / 1e6;
}

void RunWindowed(engine::Engine& engine, const ProgramOptions& options, Recorder* recorder) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool paused = false;
    for (long long frame = 0; !engine.quitRequested(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        PumpEvents(engine, paused);
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds = static_cast<double>(now - last) / ticksPerSecond;
        RunFrame(engine, recorder ? RecordedFrameTime(*recorder, seconds) : seconds, frame, options);
        if (recorder) recorder->AfterFrame();
        last = now;
        const int target = engine.clock().targetFrameRate;
        if (target > 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            const double wait = 1.0 / target - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
}

// A new folder under the temporary folder, removed with what it holds when this goes away
// (nothing when not wanted, or when it cannot be made).
struct ScratchFolder {
    std::filesystem::path path;

    explicit ScratchFolder(bool wanted) {
        if (!wanted) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "gatebound-replay-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FolderOfFileExists(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() || std::filesystem::is_directory(folder);
}

void RunHeadless(engine::Engine& engine, const ProgramOptions& options, Recorder* recorder) {
    for (long long frame = 0; !engine.quitRequested(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        RunFrame(engine, kHeadlessFrameTime, frame, options);
        if (recorder) recorder->AfterFrame();
    }
}

// Headless as fast as it goes; in a window at the recorded frames' pace, where closing the window
// ends it and nothing else the window is told reaches the game.
void RunReplay(engine::Engine& engine, const ProgramOptions& options, Replayer& replayer, bool windowed) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long long frame = 0; !engine.quitRequested() && engine.clock().frameCount < replayer.frames(); ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        for (SDL_Event event; windowed && SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT) engine.Quit();
        const double seconds = replayer.BeforeFrame();
        RunFrame(engine, seconds, frame, options);
        replayer.AfterFrame();
        const double wait = seconds - static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
        if (windowed && wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
}

// The replay's summary on the terminal: where it first went apart from the recording, if it
// did, and a line of JSON with the final state's hash and the frame count. Returns the exit
// code: 0 when the replay ends in the recorded state.
int ReportReplay(const Replayer& replayer, std::uint64_t hash, std::uint64_t frames) {
    const Recording& recording = replayer.recording();
    if (const auto& d = replayer.divergence())
        std::printf("replay: first divergence at frame %llu, in room %d at %.2f s of game time (the replay was in room %d "
                    "at %.2f s)\n",
                    static_cast<unsigned long long>(d->frame), d->recordedRoom, d->recordedSeconds, d->replayedRoom,
                    d->replayedSeconds);
    const bool checked = recording.endFrame.has_value();
    const bool same = checked && hash == recording.endHash && frames == *recording.endFrame && !replayer.divergence();
    std::printf("{\"replay\":\"%s\",\"frames\":%llu,\"hash\":\"%s\",\"recordedHash\":%s}\n",
                !checked ? "unchecked" : same ? "same" : "diverged", static_cast<unsigned long long>(frames),
                HashText(hash).c_str(), checked ? ("\"" + HashText(recording.endHash) + "\"").c_str() : "null");
    std::fflush(stdout);
    return same || !checked ? 0 : 1;
}

// The header of a new recording: this build, its content, how the run starts, and the files of
// the data folder it starts from.
Recording::Header RecordingHeader(const ProgramOptions& options, const std::filesystem::path& content,
                                  const std::filesystem::path& data, std::uint32_t seed, bool headless) {
    Recording::Header header{.version = GATEBOUND_VERSION,
                             .contentHash = GameState::ContentHash(content),
                             .seed = seed,
                             .scene = options.scene,
                             .autoplay = options.autoplay,
                             .episode = options.episode,
                             .revive = options.autoplayRevive,
                             .room = options.room,
                             .recordedFrameTimes = !headless};
    for (const char* name : Recording::kDataFiles)
        if (std::filesystem::is_regular_file(data / name))
            header.dataFiles[name] = ReadBytes(data / name);
    return header;
}

}  // namespace

int RunProgram(const ProgramOptions& asked) {
    ProgramOptions options = asked;
    const std::filesystem::path content =
        std::filesystem::path(options.contentDirectory.empty() ? GATEBOUND_CONTENT_DIR : options.contentDirectory);
    if (!std::filesystem::is_directory(content)) {
        std::fprintf(stderr, "gatebound: no content folder at %s (use --content DIR)\n", content.c_str());
        return 2;
    }
    // A replay starts as the recorded run started, from its scene, seed and save.
    std::optional<Recording> recording;
    if (!options.replay.empty()) {
        std::string problem;
        recording = Replayer::Load(options.replay, GATEBOUND_VERSION, GameState::ContentHash(content),
                                   options.replayForce, problem);
        if (!recording) {
            std::fprintf(stderr, "gatebound: --replay %s\n", problem.c_str());
            return 2;
        }
        const Recording::Header& header = recording->header;
        options.headless = !options.replayWindow;
        options.scene = header.scene;
        options.seed = header.seed;
        options.episode = header.episode;
        options.room = header.room;
    }
    if (!options.screenshot.empty() && !FolderOfFileExists(options.screenshot)) {
        std::fprintf(stderr, "gatebound: --screenshot %s: no such folder\n", options.screenshot.c_str());
        return 2;
    }
    // A replay never plays over the player's own save: without a folder it gets a passing one.
    const ScratchFolder scratch(recording && options.dataDirectory.empty());
    const std::filesystem::path data = !scratch.path.empty()        ? scratch.path
                                       : options.dataDirectory.empty() ? engine::DefaultDataDirectory()
                                                                       : std::filesystem::path(options.dataDirectory);
    std::error_code error;
    std::filesystem::create_directories(data, error);
    if (error) {
        std::fprintf(stderr, "gatebound: cannot use the data folder %s: %s\n", data.c_str(), error.message().c_str());
        return 2;
    }
    if (recording) {
        std::string problem;
        if (!Replayer::RestoreDataFiles(*recording, data, problem)) {
            std::fprintf(stderr, "gatebound: --replay %s: %s\n", options.replay.c_str(), problem.c_str());
            return 2;
        }
    }

    Window window;
    bool headless = options.headless;
    if (!headless && !window.Open()) {
        std::fprintf(stderr, "gatebound: no display (%s); playing headless\n", SDL_GetError());
        headless = true;
    }

    engine::EngineOptions engineOptions;
    engineOptions.contentRoot = content;
    engineOptions.dataDirectory = data;
    const std::uint32_t seed = options.seed ? *options.seed : std::random_device{}();
    engineOptions.seed = seed;
    engineOptions.imageCache = engine::DefaultCacheDirectory() / "images";
    engineOptions.serviceOverrides = options.services;
    engineOptions.servicesAnswerAtOnce = headless;
    if (!headless) {
        std::string problem;
        engineOptions.audio = engine::SdlAudioDevice::Open(problem);
        if (!engineOptions.audio) std::fprintf(stderr, "gatebound: no sound (%s)\n", problem.c_str());
    }
    engine::SdlRenderDevice* screen = nullptr;
    engine::NullRenderDevice* replayScreen = nullptr;  // takes the recorded screen's size
    if (recording && headless) {
        auto device = std::make_unique<engine::NullRenderDevice>();
        replayScreen = device.get();
        engineOptions.renderDevice = std::move(device);
    } else if (!headless || !options.screenshot.empty()) {
        auto device = OpenScreen(window, headless, options);
        if (!device) return 1;
        screen = device.get();
        engineOptions.renderDevice = std::move(device);
    }
    engine::Engine engine(std::move(engineOptions));
    if (!options.logFile.empty() && !engine.logger().OpenFile(options.logFile)) {
        std::fprintf(stderr, "gatebound: cannot write the log file %s\n", options.logFile.c_str());
        return 2;
    }
    RegisterGameTypes(engine);
    AutoPlayer* player = nullptr;
    std::unique_ptr<Recorder> recorder;
    std::optional<Replayer> replayer;
    std::string problem;
    if (!options.record.empty()) {
        recorder = Recorder::Start(engine, options.record, RecordingHeader(options, content, data, seed, headless), problem);
        if (!recorder) {
            std::fprintf(stderr, "gatebound: --record: %s\n", problem.c_str());
            return 2;
        }
    }
    if (recording) {
        // Headless, the screen stands for the recorded one; a window takes its size.
        auto resizeScreen = [&window, replayScreen](int width, int height) {
            if (replayScreen) replayScreen->Resize(width, height);
            else {
                SDL_SetWindowResizable(window.window, SDL_FALSE);  // a press lands where it was recorded
                SDL_SetWindowSize(window.window, width, height);
            }
        };
        replayer.emplace(engine, std::move(*recording), resizeScreen);
        engine.logger().SetTerminal(false);
        if (replayer->recording().header.autoplay) replayer->TakeAutoPlayersPlace(problem);
        else if (options.room) {
            Managers::Initialized();
            Managers::Game().StartRoomTrial(*options.room, problem);
        }
    } else if (options.autoplay && options.room) {
        player = AutoPlayer::CreateForRoom(*options.room, problem);
    } else if (options.autoplay) {
        player = AutoPlayer::Create(options.episode, problem);
        if (player && options.autoplayShop) player->SpendBetweenRuns();
    } else if (options.room) {
        Managers::Initialized();
        Managers::Game().StartRoomTrial(*options.room, problem);
    }
    if (player) player->AnswerReviveWith(*PopupAnswers::ReviveNamed(options.autoplayRevive));
    if (!problem.empty()) {
        const auto [flag, value] = options.room ? std::pair("--room", *options.room) : std::pair("--episode", options.episode);
        std::fprintf(stderr, "gatebound: %s %d: %s\n", flag, value, problem.c_str());
        return 2;
    }
    if (!engine.LoadSceneNow(options.scene)) {
        std::fprintf(stderr, "gatebound: --scene %s: no such scene in %s\n", options.scene.c_str(),
                     (content / "Scenes").c_str());
        return 2;
    }

    if (replayer)
        RunReplay(engine, options, *replayer, !headless);
    else if (headless)
        RunHeadless(engine, options, recorder.get());
    else
        RunWindowed(engine, options, recorder.get());
    if (player) player->Stop();
    if (recorder) recorder->Finish();
    const bool playedThrough = !player || player->result() == AutoPlayer::Result::Cleared;
    const std::uint64_t finalHash = GameState::Hash();
    engine.Shutdown();
    if (replayer) return ReportReplay(*replayer, finalHash, engine.clock().frameCount);
    if (!options.screenshot.empty() && !screen->SaveLastFrame(options.screenshot, problem)) {
        std::fprintf(stderr, "gatebound: cannot write the screenshot %s: %s\n", options.screenshot.c_str(),
                     problem.c_str());
        return 1;
    }
    return playedThrough ? 0 : 1;
}
