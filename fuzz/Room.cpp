// A room drawn in Tiled, read into a template beside the game's own rooms (so that it finds
// their tilesets and object templates) and built the way the game builds rooms.

#include "engine/content/ContentStore.h"
#include "engine/content/TiledMap.h"
#include "fuzz/FuzzInput.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& running = fuzz::SharedEngine(true);
    const std::filesystem::path file = fuzz::WriteScratch("Prefabs/Stage/Room_Fuzz.tmj", fuzz::Text(data, size));
    std::string problem;
    engine::TiledMap::ToTemplate(file, running.content().root(), problem);
    return 0;
}
