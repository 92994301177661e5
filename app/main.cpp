#include "app/Program.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    ProgramOptions options;
    CLI::App app{"Gatebound: a side-view action platformer"};
    app.add_flag("--headless", options.headless, "No window and no sound device; fixed 1/60 s frames, as fast as possible");
    app.add_option("--frames", options.frames, "Quit after N frames (through the normal quit path)")->check(CLI::PositiveNumber);
    CLI::Option* scene = app.add_option("--scene", options.scene, "Start in this scene instead of TitleScene");
    app.add_option("--data-dir", options.dataDirectory, "Folder for the save file and preferences");
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--log-file", options.logFile, "Also write every log line to this file");
    app.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file (headless: a 720 x 1280 picture)");
    app.add_option("--content", options.contentDirectory, "Folder of the game's content")->check(CLI::ExistingDirectory);
    CLI::Option* autoplay = app.add_flag("--autoplay", options.autoplay,
                                         "The automatic player plays a run (in GameScene unless --scene is given)");
    app.add_option("--episode", options.episode, "The episode the automatic player plays (default 0)")
        ->check(CLI::NonNegativeNumber)
        ->needs(autoplay);
    app.add_flag("--report-first-frame", options.reportFirstFrame,
                 "Print how long after the start the first frame was presented");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
    if (options.autoplay && scene->count() == 0) options.scene = "GameScene";
    return RunProgram(options);
}
