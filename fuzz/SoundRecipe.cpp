// A sound recipe, read and rendered the way the game's clips are made from it.

#include "engine/audio/SynthRecipe.h"
#include "fuzz/FuzzInput.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    std::string problem;
    if (const auto recipe = engine::SynthRecipe::Read(json, problem)) recipe->Render();
    return 0;
}
