#include "engine/platform/DataDirectory.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::filesystem::path DefaultDataDirectory() {
    char* path = SDL_GetPrefPath("Gatebound", "Gatebound");
    if (!path) return std::filesystem::current_path() / "data";
    std::filesystem::path directory(path);
    SDL_free(path);
    return directory.has_filename() ? directory : directory.parent_path();  // SDL ends it with '/'
}

std::filesystem::path DefaultCacheDirectory() {
    // The base directory specification: an XDG_CACHE_HOME that is not absolute is ignored.
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "gatebound";
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute()) return std::filesystem::path(home) / ".cache" / "gatebound";
    return DefaultDataDirectory() / "cache";
}

}  // namespace engine
