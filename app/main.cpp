/*
 * Turns the command line into a ProgramOptions and hands it to RunProgram, whose result becomes
 * the exit code. Each option writes straight into its field, so one that isn't given leaves the
 * default from the struct. Checks on single values and rules between options are declared first
 * and applied in the one parse call. The scene is settled last, because it depends on which
 * options were given.
 */
#include "app/Program.h"

#include "engine/platform/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// A day of frames at 60 per second: more than any run takes.
constexpr long long kMostFrames = 24LL * 60 * 60 * 60;

// A whole number from `lowest` to `highest`; the refusal names the range in plain numbers.
CLI::Validator WholeNumberIn(long long lowest, long long highest) {
    const std::string range = std::to_string(lowest) + " ... " + std::to_string(highest);
    // An empty string accepts the value and any other text is the refusal. The range is captured
    // by copy, since the validator outlives this call.
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            long long value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The number must use up the whole text: with 1 ... 10, "7" passes, while "7x", "11"
            // and an empty text are refused. A number too large for long long comes back as an
            // error, so it can't wrap into the range.
            if (error == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest)
                return {};
            return text + " is not a whole number in " + range;
        },
        range);
}

// A scene is named, never given as a path.
std::string SceneName(const std::string& text) {
    const bool plain = !text.empty() && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                               "0123456789_") == std::string::npos;
    return plain ? std::string() : "\"" + text + "\" is not a scene name (such as LobbyScene; no path)";
}

}  // namespace

int main(int argc, char** argv) {
    ProgramOptions options;
    CLI::App app{"Gatebound: a side-view action platformer"};
    app.add_flag("--headless", options.headless, "No window and no sound device; fixed 1/60 s frames, as fast as possible");
    app.add_option("--frames", options.frames, "Quit after N frames (through the normal quit path)")
        ->check(WholeNumberIn(1, kMostFrames));
    // The pointers kept here and below serve the needs and excludes rules, and the count() tests
    // after parsing.
    CLI::Option* scene =
        app.add_option("--scene", options.scene, "Start in this scene instead of TitleScene")->check(SceneName);
    app.add_option("--data-dir", options.dataDirectory, "Folder for the save file and preferences");
    // Without a seed the optional stays empty and RunProgram draws one from the random device.
    CLI::Option* seed = app.add_option("--seed", options.seed, "Seed of the random source")
        ->check(WholeNumberIn(0, std::numeric_limits<std::uint32_t>::max()));
    app.add_option("--log-file", options.logFile, "Also write every log line to this file");
    CLI::Option* screenshot = app.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file (headless: a 720 x 1280 picture)");
    app.add_option("--content", options.contentDirectory, "Folder of the game's content")->check(CLI::ExistingDirectory);
    CLI::Option* autoplay = app.add_flag("--autoplay", options.autoplay,
                                         "The automatic player plays a run (in GameScene unless --scene is given)");
    CLI::Option* episode =
        app.add_option("--episode", options.episode, "The episode the automatic player plays (default 0)")
            ->check(WholeNumberIn(0, std::numeric_limits<int>::max()))
            ->needs(autoplay);
    app.add_flag("--autoplay-shop", options.autoplayShop,
                 "Before the run the automatic player spends in the lobby (hero upgrades) as a simple player would")
        ->needs(autoplay);
    // RunProgram dereferences the answer it looks up by this name, so each name allowed here must
    // be one that PopupAnswers::ReviveNamed knows.
    app.add_option("--autoplay-revive", options.autoplayRevive,
                   "How the automatic player answers the revive offer: no (default), ad or gem")
        ->check(CLI::IsMember({"no", "ad", "gem"}))
        ->needs(autoplay);
    // It may be combined with --autoplay, which then plays just this room.
    CLI::Option* room =
        app.add_option("--room", options.room, "Play a run of this room alone, as in its episode (progress is not saved)")
            ->check(WholeNumberIn(0, std::numeric_limits<int>::max()))
            ->excludes(scene)
            ->excludes(episode);
    app.add_option("--services", options.services,
                   "A JSON file of service settings laid over the authored ones (to try a chosen outcome)")
        ->check(CLI::ExistingFile);
    app.add_flag("--report-first-frame", options.reportFirstFrame,
                 "Print how long after the start the first frame was presented");
    CLI::Option* record = app.add_option("--record", options.record, "Write a recording of the run to this file");
    // RunProgram takes scene, seed, episode and room from the recording's header, so giving them
    // here as well would contradict it.
    CLI::Option* replay =
        app.add_option("--replay", options.replay,
                       "Play this recording back headless from its recorded start; print the final state's hash")
            ->excludes(record)
            ->excludes(autoplay)
            ->excludes(scene)
            ->excludes(room)
            ->excludes(seed)
            ->excludes(screenshot);
    // A replay sets headless from this flag alone, whatever --headless says.
    app.add_flag("--window", options.replayWindow, "With --replay: play it back in a window, at the recorded speed")
        ->needs(replay);
    app.add_flag("--replay-force", options.replayForce,
                 "Play the recording back even when it is cut short or comes from another version or content")
        ->needs(replay);
    // A value here means the program ends now with that code, before any game starts.
    if (const auto exitCode = engine::ParseCommandLine(app, argc, argv)) return *exitCode;
    // count() tells a scene that was given from the default text: --autoplay alone starts in
    // GameScene, --autoplay --scene LobbyScene stays in LobbyScene.
    if ((options.autoplay || room->count() > 0) && scene->count() == 0) options.scene = "GameScene";
    return RunProgram(options);
}
