#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the command line asked for.
struct ProgramOptions {
    bool headless = false;
    std::optional<long long> frames;  // quit after this many frames
    std::string scene = "TitleScene";
    std::string dataDirectory;        // empty: the per-user folder
    std::optional<std::uint32_t> seed;
    std::string logFile;
    std::string contentDirectory;
    std::string screenshot;           // write the last frame here as PNG
    bool autoplay = false;            // the automatic player plays a run
    int episode = 0;                  // the episode it plays
    bool autoplayShop = false;        // it spends in the lobby before the run
    std::string autoplayRevive = "no";  // how it answers the revive offer: "no", "ad" or "gem"
    std::optional<int> room;          // a run of this room alone, in its episode
    bool reportFirstFrame = false;    // print how long after the start the first frame was presented
    std::string services;             // a file of service settings laid over the authored ones
    std::string record;               // write a recording of the run here
    std::string replay;               // play this recording back, headless
    bool replayWindow = false;        // play it back in a window, at the recorded speed
    bool replayForce = false;         // play it back even when it is cut short or from other content
};

// Runs the game; returns the process exit code (1 as well when the automatic player's run
// ends without clearing the episode).
int RunProgram(const ProgramOptions& options);
