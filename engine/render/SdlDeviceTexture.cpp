#include "engine/render/SdlDeviceTexture.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// How many frames running a look must be asked for before it gets a copy.
constexpr std::uint64_t kSteadyFrames = 10;
// How long a copy is kept once nothing draws that way any more.
constexpr std::uint64_t kUnusedFrames = 120;
// The most copies one texture keeps; making another drops the one used longest ago.
constexpr std::size_t kMostCopies = 4;
// No copy has more pixels than this (16 MB): a sliver of an image stretched over the screen
// would ask for a huge one; such parts are drawn scaled.
constexpr int kLargestCopy = 4 << 20;

}  // namespace

SdlDeviceTexture::~SdlDeviceTexture() {
    // A renderer frees its textures itself when it goes.
    if (m_deviceAlive.expired()) return;
    SDL_DestroyTexture(texture);
    for (const Copy& copy : m_copies) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* SdlDeviceTexture::As(const Look& look, std::uint64_t frame, const Texture& source,
                                  SDL_Renderer* renderer) {
    if (look == Look{source.width(), source.height()}) return texture;
    if (!texture || look.width < 1 || look.height < 1 || look.width > kLargestCopy / look.height) return nullptr;
    std::erase_if(m_copies, [&](const Copy& copy) {
        const bool gone = copy.lastAsked + (copy.texture ? kUnusedFrames : 1) < frame;
        if (gone) SDL_DestroyTexture(copy.texture);
        return gone;
    });
    auto asked = std::ranges::find(m_copies, look, &Copy::look);
    if (asked == m_copies.end()) {
        m_copies.push_back({look, nullptr, frame, frame});
        return nullptr;
    }
    asked->lastAsked = frame;
    if (asked->texture || frame - asked->firstAsked < kSteadyFrames) return asked->texture;
    const auto made = [](const Copy& copy) { return copy.texture != nullptr; };
    if (std::ranges::count_if(m_copies, made) >= static_cast<std::ptrdiff_t>(kMostCopies)) {
        // The copy used longest ago goes; wanted again, it must be steady again first.
        Copy& oldest = *std::ranges::min_element(m_copies, {}, [](const Copy& copy) {
            return copy.texture ? copy.lastAsked : std::numeric_limits<std::uint64_t>::max();
        });
        SDL_DestroyTexture(oldest.texture);
        oldest = {oldest.look, nullptr, frame, oldest.lastAsked};
    }
    asked->texture = MakeCopy(source, look, renderer);
    return asked->texture;
}

SDL_Texture* SdlDeviceTexture::MakeCopy(const Texture& source, const Look& look, SDL_Renderer* renderer) {
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(source.pixels().data()),
                                                           source.width(), source.height(), 32, source.width() * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, look.width, look.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* copy = nullptr;
    if (from && to && SDL_SoftStretch(from, nullptr, to, nullptr) == 0) {
        const auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(static_cast<char*>(to->pixels) + y * to->pitch); };
        if (look.mirroredX)
            for (int y = 0; y < look.height; ++y) std::reverse(row(y), row(y) + look.width);
        if (look.mirroredY)
            for (int y = 0; y < look.height / 2; ++y) std::swap_ranges(row(y), row(y) + look.width, row(look.height - 1 - y));
        copy = SDL_CreateTextureFromSurface(renderer, to);
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return copy;
}

}  // namespace engine
