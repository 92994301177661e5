#pragma once

#include <CLI/CLI.hpp>

#include <optional>

namespace engine {

// Parses the command line into `app`'s options. Nothing when the program goes on; else the exit
// code it ends with: 0 after the help, 2 after the message for a bad argument.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
}

}  // namespace engine
