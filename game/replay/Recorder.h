#pragma once

#include "engine/core/Input.h"
#include "game/replay/Recording.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

// Writes the run as it goes to a recording file: the header at once, then every input that
// reaches the game, the frame times and the screen's size when they vary, and a checkpoint of the game state every
// kCheckpointSeconds of game time. The lines gather in a buffer that reaches the file at the end
// of each room and at the end, so a crash loses at most the room being played.
class Recorder final : public engine::InputObserver {
public:
    static constexpr double kCheckpointSeconds = 5;

    // Starts the recording in `file` (its header written and flushed) and listens to the engine's
    // input; null, and the problem naming the file, when it cannot be written.
    static std::unique_ptr<Recorder> Start(engine::Engine& engine, const std::filesystem::path& file,
                                           const Recording::Header& header, std::string& problem);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The time the frame about to run is given (windowed play): noted when it differs from the last.
    void FrameTime(std::int64_t microseconds);
    // After each frame: a checkpoint when one is due; the buffer to the file when a room has ended.
    void AfterFrame();
    // The end line (the frame count and the state's hash), and everything to the file.
    void Finish();

    void OnKey(engine::Key key) override;
    void OnPointer(const engine::PointerInput& pointer, bool queued) override;
    void OnApplicationPaused(bool paused) override;
    void OnPostedWork(std::size_t count) override;

private:
    Recorder(engine::Engine& engine, std::filesystem::path path, std::FILE* file);
    // The frame an input now is seen by: the one running, else the next.
    std::uint64_t FrameNow() const;
    // The screen's size, when it is not the one noted last.
    void NoteScreen();
    void Write(const Recording::Event& event);
    void WriteLine(const std::string& line);
    void Flush();

    engine::Engine& m_engine;
    std::filesystem::path m_path;
    std::FILE* m_file;
    std::string m_buffer;
    std::int64_t m_frameTime = 0;  // the last one noted
    int m_width = 0, m_height = 0;  // the screen's, noted last
    double m_nextCheckpoint = kCheckpointSeconds;
    int m_stageIndex = 0;  // of the room being played, to see it end
    bool m_finished = false;
    bool m_writeFailed = false;  // reported once
};
