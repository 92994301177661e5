/*
 * Plays a recording back into the engine and looks for the first point where the game state
 * differs. Load and RestoreDataFiles prepare the start; then, for each frame, BeforeFrame feeds
 * what arrived ahead of it, PressInFrame repeats the presses made during it, and AfterFrame
 * compares checkpoints. The three walk the same event list, each with its own cursor, and find
 * their place by the engine's frame count, so each must be called at its own point of the frame.
 */
#include "game/replay/Replayer.h"

#include "engine/Engine.h"
#include "engine/platform/JsonFile.h"
#include "engine/ui/EventSystem.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/replay/GameState.h"

#include <algorithm>
#include <system_error>

namespace {

using Event = Recording::Event;
using Kind = Event::Kind;

}  // namespace

std::optional<Recording> Replayer::Load(const std::filesystem::path& file, const std::string& version,
                                        const std::string& contentHash, bool force, std::string& problem) {
    auto recording = Recording::Read(file, problem);
    if (!recording) return std::nullopt;
    std::string differs;
    // Only the first difference found is named. Force lets these three through, but a file that
    // Read refuses stays refused.
    if (recording->header.version != version)
        differs = "it was recorded by version " + recording->header.version + ", this is version " + version;
    else if (recording->header.contentHash != contentHash)
        differs = "it was recorded with content " + recording->header.contentHash + ", this content is " + contentHash;
    else if (!recording->endFrame)
        differs = "it is cut short (no end line after its " + std::to_string(recording->events.size()) + " events)";
    if (!differs.empty() && !force) {
        problem = file.string() + ": " + differs + " (--replay-force tries anyway)";
        return std::nullopt;
    }
    return recording;
}

bool Replayer::RestoreDataFiles(const Recording& recording, const std::filesystem::path& folder, std::string& problem) {
    for (const char* name : Recording::kDataFiles) {
        const std::filesystem::path path = folder / name;
        const auto file = recording.header.dataFiles.find(name);
        std::error_code error;
        // Absence is restored as well: a save left in the folder would otherwise start the replay
        // from another state. Removing a file that is not there is no error.
        if (file == recording.header.dataFiles.end()) {
            std::filesystem::remove(path, error);
        } else if (!engine::JsonFile::WriteAtomic(path, file->second, /*keepBackup*/ false, problem)) {
            return false;
        }
        if (error) {
            problem = "cannot remove " + path.string() + ": " + error.message();
            return false;
        }
    }
    return true;
}

Replayer::Replayer(engine::Engine& engine, Recording recording, ResizeScreen resizeScreen)
    : m_engine(engine), m_recording(std::move(recording)), m_resizeScreen(std::move(resizeScreen)) {
    // BeforeFrame lets the held work go, by the count recorded for each frame.
    m_engine.dispatcher().Hold();  // other threads' work runs in the frames it ran in
}

bool Replayer::TakeAutoPlayersPlace(std::string& problem) {
    const Recording::Header& header = m_recording.header;
    m_engine.logger().SetTerminal(false);
    Managers::Initialized();
    // Needs the managers created just above. A room trial takes the place of choosing the episode.
    if (header.room && !Managers::Game().StartRoomTrial(*header.room, problem)) return false;
    if (!header.room) Managers::Game().SetCurrentEpisode(header.episode);
    const auto revive = PopupAnswers::ReviveNamed(header.revive);
    if (!revive) {
        problem = "the recording names an unknown revive answer \"" + header.revive + "\"";
        return false;
    }
    engine::GameObject& object = m_engine.world().CreateObject("@Replay");
    m_engine.world().DontDestroyOnLoad(object);
    // Keeps a bare pointer to this replayer, on an object that survives scene changes, so the
    // replayer must stay at its address as long as that object may use it.
    object.AddComponent<ReplayPresses>().replayer = this;
    AutoPlayer::PrepareServicesFor(*revive);
    return true;
}

std::uint64_t Replayer::frames() const {
    // Without an end line the run lasts to the frame of its last event, or 0 frames when there are
    // none.
    if (m_recording.endFrame) return *m_recording.endFrame;
    return m_recording.events.empty() ? 0 : m_recording.events.back().frame;
}

double Replayer::BeforeFrame() {
    // The count still stands at the last finished frame: at 9, the events of frame 10 are fed.
    const std::uint64_t frame = m_engine.clock().frameCount + 1;
    const auto& events = m_recording.events;
    for (; m_next < events.size() && events[m_next].frame <= frame; ++m_next) {
        const Event& e = events[m_next];
        if (e.frame < frame) continue;  // fed in its own frame already
        switch (e.kind) {
            case Kind::Key: m_engine.input().Press(e.key); break;
            case Kind::Pointer:
                // A pointer that was not queued is passed over here and left to PressInFrame.
                if (e.queued) m_engine.input().Pointer(e.pointer.phase, e.pointer.pointerId, e.pointer.position);
                break;
            case Kind::Pause: m_engine.SetApplicationPaused(e.paused); break;
            case Kind::Posted: m_engine.dispatcher().Release(e.posted); break;
            // Holds until the next such event, as the recorder notes a time only when it changes:
            // 16667 gives 0.016667 s for this frame and those after it.
            case Kind::FrameTime: m_frameSeconds = static_cast<double>(e.microseconds) / 1e6; break;
            case Kind::Screen: m_resizeScreen(e.width, e.height); break;
            case Kind::Checkpoint: break;
        }
    }
    m_nextInFrame = std::min(m_nextInFrame, m_next);
    return m_frameSeconds;
}

void Replayer::PressInFrame() {
    // No + 1 here, unlike in BeforeFrame: the frame is already running and counted. The cursor
    // keeps its place between calls, so a second call in the same frame repeats no press.
    const std::uint64_t frame = m_engine.clock().frameCount;
    const auto& events = m_recording.events;
    engine::EventSystem& ui = m_engine.eventSystem();
    while (m_nextInFrame < events.size() && events[m_nextInFrame].frame < frame) ++m_nextInFrame;
    for (; m_nextInFrame < events.size() && events[m_nextInFrame].frame == frame; ++m_nextInFrame) {
        const Event& e = events[m_nextInFrame];
        if (e.kind != Kind::Pointer || e.queued) continue;
        switch (e.pointer.phase) {
            case engine::PointerInput::Phase::Down: ui.PointerDown(e.pointer.pointerId, e.pointer.position); break;
            case engine::PointerInput::Phase::Move: ui.PointerMove(e.pointer.pointerId, e.pointer.position); break;
            case engine::PointerInput::Phase::Up: ui.PointerUp(e.pointer.pointerId, e.pointer.position); break;
        }
    }
}

void Replayer::AfterFrame() {
    const std::uint64_t frame = m_engine.clock().frameCount;
    const auto& events = m_recording.events;
    for (; m_nextCheck < events.size() && events[m_nextCheck].frame <= frame; ++m_nextCheck) {
        const Event& e = events[m_nextCheck];
        // The state is hashed only for a checkpoint of this very frame, and no more once a
        // divergence is known. Later mismatches mostly follow from the first, so that one is kept,
        // with the recorded room and time beside the current ones.
        if (e.kind != Kind::Checkpoint || e.frame < frame || m_divergence || e.hash == GameState::Hash()) continue;
        m_divergence = Divergence{frame, e.room, GameState::RoomID(), e.seconds, m_engine.clock().time};
    }
}
