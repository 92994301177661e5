#pragma once

#include "engine/core/Input.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A recorded run: how it started (the header) and what reached the game, frame by frame. On
// disk it is a text file of JSON lines (see the README's "Recording and replaying a run"):
// the header first, then one line per input event, frame time, checkpoint, and last the end.
struct Recording {
    // Files of the data folder a run starts from; absent ones are not in the map.
    static constexpr const char* kDataFiles[] = {"SaveData.json", "SaveData.json.bak", "Preferences.json"};

    struct Header {
        std::string version;      // of the build that recorded it
        std::string contentHash;  // of the content tree (ContentHash)
        std::uint32_t seed = 0;
        std::string scene;
        bool autoplay = false;  // the automatic player played it
        int episode = 0;
        std::string revive = "no";  // how the automatic player answered the revive offer
        std::optional<int> room;  // a trial run of this room alone
        bool recordedFrameTimes = false;  // false: every frame 1/60 s
        std::map<std::string, std::string> dataFiles;  // name -> bytes, at the start
    };

    // What happened before or in one frame. Frames count from 1, the first frame run.
    struct Event {
        enum class Kind : std::uint8_t { Key, Pointer, Pause, Posted, FrameTime, Screen, Checkpoint };
        Kind kind = Kind::Key;
        std::uint64_t frame = 0;
        engine::Key key = engine::Key::Space;
        engine::PointerInput pointer;
        bool queued = true;          // a pointer event that came with the platform's events
        bool paused = false;
        std::size_t posted = 0;         // pieces of work from other threads the frame ran
        std::int64_t microseconds = 0;  // the frame's time, from this frame on
        int width = 0, height = 0;      // the screen's size in pixels, from this frame on
        std::uint64_t hash = 0;         // the game state after the frame (a checkpoint)
        int room = 0;                   // the checkpoint's room (0: none)
        double seconds = 0;             // the checkpoint's game time
    };

    Header header;
    std::vector<Event> events;  // in order of frames
    std::optional<std::uint64_t> endFrame;  // frames the run lasted; none when it was cut short
    std::uint64_t endHash = 0;              // the game state when it ended

    // The header line and an event's line (each without its line break).
    static std::string HeaderLine(const Header& header);
    static std::string EventLine(const Event& event);
    static std::string EndLine(std::uint64_t frames, std::uint64_t hash);

    // The recording in this file; nothing, and the problem naming the file and line, when it
    // cannot be read or is not a recording. One without its end line (cut short) is read up to
    // its last whole line.
    static std::optional<Recording> Read(const std::filesystem::path& file, std::string& problem);
};

// A hash as its 16 hexadecimal digits, and back.
std::string HashText(std::uint64_t hash);
std::optional<std::uint64_t> HashFromText(const std::string& text);
