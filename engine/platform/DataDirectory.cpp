#include "engine/platform/DataDirectory.h"

#include <SDL.h>

namespace engine {

std::filesystem::path DefaultDataDirectory() {
    char* path = SDL_GetPrefPath("Gatebound", "Gatebound");
    if (!path) return std::filesystem::current_path() / "data";
    std::filesystem::path directory(path);
    SDL_free(path);
    return directory.has_filename() ? directory : directory.parent_path();  // SDL ends it with '/'
}

}  // namespace engine
