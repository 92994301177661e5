// An image (SVG, or PNG when it starts with PNG's signature), read and painted the way the
// game's sprites are.

#include "engine/content/ContentStore.h"
#include "engine/render/Sprites.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    const bool png = bytes.starts_with("\x89PNG");
    std::filesystem::remove_all(fuzz::Scratch() / "images");
    fuzz::WriteScratch(png ? "images/Fuzz.png" : "images/Fuzz.svg", bytes);
    engine::Logger& log = fuzz::SharedEngine().logger();
    engine::ContentStore content(fuzz::Scratch() / "images", log);
    engine::Sprites sprites(content, log);
    sprites.LoadTexture("Fuzz")->pixels();
    return 0;
}
