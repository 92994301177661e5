#pragma once

#include "engine/core/Component.h"
#include "game/replay/Recording.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

// Plays a recording back: before each frame it hands the engine the inputs that came before
// that frame in the recorded run (and the frame's time), in the frame it presses what game code
// pressed there (the automatic player's clicks, through a ReplayPresses component standing where
// the player stood), after it compares the recorded checkpoint, if there is one. The first
// checkpoint that differs is kept: the frame, room and game time where the replay went apart.
class Replayer {
public:
    struct Divergence {
        std::uint64_t frame = 0;
        int recordedRoom = 0, replayedRoom = 0;
        double recordedSeconds = 0, replayedSeconds = 0;
    };

    // The recording in `file` for this build; nothing, and the problem, when it cannot be read,
    // is cut short, or was recorded by another version or with other content (all of which
    // `force` lets by but an unreadable file).
    static std::optional<Recording> Load(const std::filesystem::path& file, const std::string& version,
                                         const std::string& contentHash, bool force, std::string& problem);
    // Puts the recorded start's files into the data folder (and takes away those the run had not).
    static bool RestoreDataFiles(const Recording& recording, const std::filesystem::path& folder, std::string& problem);

    // `resizeScreen` gives the screen the recorded size, from the frame about to run on.
    using ResizeScreen = std::function<void(int width, int height)>;
    Replayer(engine::Engine& engine, Recording recording, ResizeScreen resizeScreen);

    // For a run the automatic player played: the game prepared as it prepared it, and a
    // ReplayPresses where it stood. False, with the problem, when the recorded room is unknown.
    bool TakeAutoPlayersPlace(std::string& problem);

    // The frames to play: the recorded count, or up to the last recorded line of a cut one.
    std::uint64_t frames() const;
    // The inputs before the next frame; returns its time in seconds.
    double BeforeFrame();
    // What game code pressed in this frame.
    void PressInFrame();
    void AfterFrame();

    const Recording& recording() const { return m_recording; }
    const std::optional<Divergence>& divergence() const { return m_divergence; }

private:
    engine::Engine& m_engine;
    Recording m_recording;
    ResizeScreen m_resizeScreen;
    std::size_t m_next = 0;          // the next event to feed
    std::size_t m_nextInFrame = 0;   // the next event to look at for presses in a frame
    std::size_t m_nextCheck = 0;     // the next event to look at for checkpoints
    double m_frameSeconds = 1.0 / 60.0;
    std::optional<Divergence> m_divergence;
};

// Stands in the world where the automatic player stood and presses, in its update, what the
// automatic player pressed there.
class ReplayPresses final : public engine::Component {
public:
    Replayer* replayer = nullptr;
    void Update() override {
        if (replayer) replayer->PressInFrame();
    }
};
