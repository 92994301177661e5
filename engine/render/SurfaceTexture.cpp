/*
 * Converts an SDL surface to ARGB8888 and copies its pixels into a Texture without gaps between
 * rows, freeing only the converted surface.
 */
#include "engine/render/SurfaceTexture.h"

#include <cstring>

namespace engine {

std::shared_ptr<const Texture> TextureFromSurface(std::string name, SDL_Surface* surface) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) return nullptr;
    const auto width = static_cast<std::size_t>(converted->w);
    std::vector<std::uint32_t> pixels(width * converted->h);
    // Goes row by row because pitch, the bytes from one row to the next, can exceed width * 4.
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(pixels.data() + y * width,
                    static_cast<const char*>(converted->pixels) + static_cast<std::ptrdiff_t>(y) * converted->pitch,
                    width * 4);
    auto texture = std::make_shared<const Texture>(std::move(name), converted->w, converted->h, std::move(pixels));
    SDL_FreeSurface(converted);
    return texture;
}

}  // namespace engine
