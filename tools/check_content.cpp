// Checks the game's content the way the game reads it (tables, rooms, runs) and prints each
// problem as "file: problem", then "content: ok" or "content: N problems".
//
//   check_content [--content DIR]   (the game's own content folder by default)
//
// Exit status: 0 when the content is sound, 1 when it has problems, 2 for a bad command line
// (or when the check cannot run at all).

#include "engine/Engine.h"
#include "engine/platform/CommandLine.h"
#include "game/GameTypes.h"
#include "game/data/ContentCheck.h"
#include "tools/ScratchFolder.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string content = GATEBOUND_CONTENT_DIR;
    CLI::App app{"Checks the game's content: every table reference, every room and every episode's runs"};
    app.add_option("--content", content, "Folder of the game's content")->check(CLI::ExistingDirectory);
    if (const auto exitCode = engine::ParseCommandLine(app, argc, argv)) return *exitCode;

    const ScratchFolder data("check_content");
    if (data.path().empty()) {
        std::fprintf(stderr, "check_content: cannot make a temporary folder\n");
        return 2;
    }
    engine::EngineOptions options;
    options.contentRoot = content;
    options.dataDirectory = data.path();
    options.seed = 1;
    options.terminalLog = false;  // only the problems are printed
    engine::Engine engine(std::move(options));
    RegisterGameTypes(engine);

    const std::vector<std::string> problems = ContentCheck::Run();
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    if (problems.empty())
        std::printf("content: ok\n");
    else
        std::printf("content: %zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? 0 : 1;
}
