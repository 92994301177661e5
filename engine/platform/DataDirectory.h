#pragma once

#include <filesystem>

namespace engine {

// The per-user folder where the game keeps its save file and preferences.
std::filesystem::path DefaultDataDirectory();

}  // namespace engine
