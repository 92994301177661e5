#pragma once

#include <filesystem>

namespace engine {

// The per-user folder where the game keeps its save file and preferences.
std::filesystem::path DefaultDataDirectory();
// The per-user folder where the game keeps what it can make again (painted images): the XDG
// cache folder, or a "cache" folder beside the data where there is none.
std::filesystem::path DefaultCacheDirectory();

}  // namespace engine
