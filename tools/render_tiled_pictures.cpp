// Draws the PNG pictures Tiled shows (a tileset's sheet, the object templates' pictures) from
// the SVG files beside them, so that an author sees the room as the game draws it without
// an extra Qt package. Run it after changing one of those SVG files; the content checker
// fails while a picture is out of date.
//
//   render_tiled_pictures [--content DIR]   (the game's own content folder by default)

#include "engine/content/TiledPictures.h"
#include "engine/core/Logger.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string content = GATEBOUND_CONTENT_DIR;
    CLI::App app{"Draws the PNG pictures Tiled shows from the SVG files beside them"};
    app.add_option("--content", content, "Folder of the game's content")->check(CLI::ExistingDirectory);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
    engine::Logger log;
    int failed = 0;
    for (const engine::TiledPicture& picture : engine::TiledPicture::Find(content)) {
        std::string problem;
        if (picture.Render(log, problem)) {
            std::printf("%s\n", picture.png.string().c_str());
        } else {
            std::fprintf(stderr, "%s\n", problem.c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
