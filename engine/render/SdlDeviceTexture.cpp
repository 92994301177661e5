#include "engine/render/SdlDeviceTexture.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// How many frames running a look must be asked for before it gets a copy.
constexpr std::uint64_t kSteadyFrames = 10;
// How long a copy is kept once nothing draws that way any more.
constexpr std::uint64_t kUnusedFrames = 120;
// The most copies one texture keeps; making another drops the one used longest ago. A sliced
// image stretched both ways is drawn at up to nine scales (three widths by three heights) every
// frame: fewer copies than that would be made and dropped again and again.
constexpr std::size_t kMostCopies = 9;
// No copy has more pixels than this (16 MB): a sliver of an image stretched over the screen
// would ask for a huge one; such parts are drawn scaled.
constexpr int kLargestCopy = 4 << 20;
// Nor more than this many times the image's own pixels: a small image stretched over much of
// the screen (the fader's eight pixels square) is drawn scaled, its copy would take megabytes.
constexpr int kMostEnlarged = 4;

std::optional<SDL_Color> PlainColor(const std::vector<std::uint32_t>& pixels) {
    if (pixels.empty() || std::ranges::any_of(pixels, [&](std::uint32_t pixel) { return pixel != pixels.front(); }))
        return std::nullopt;
    const std::uint32_t p = pixels.front();
    return SDL_Color{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
}

std::uint64_t NextImageNumber() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

SdlDeviceTexture::SdlDeviceTexture(SDL_Texture* made, const Texture& source, Uint32 opaqueFormat,
                                   std::weak_ptr<bool> deviceAlive)
    : m_whole{made, Coverage(), NextImageNumber()},
      m_plainColor(made ? PlainColor(source.pixels()) : std::nullopt),
      m_opaqueFormat(opaqueFormat),
      m_deviceAlive(std::move(deviceAlive)) {}

SdlDeviceTexture::~SdlDeviceTexture() {
    // A renderer frees its textures itself when it goes.
    if (m_deviceAlive.expired()) return;
    SDL_DestroyTexture(m_whole.texture);
    for (const Copy& copy : m_copies) SDL_DestroyTexture(copy.image.texture);
}

const SdlDeviceTexture::Image* SdlDeviceTexture::As(const Look& look, std::uint64_t frame, const Texture& source,
                                                    SDL_Renderer* renderer) {
    if (!m_whole.texture) return nullptr;
    if (look == Look{source.width(), source.height()}) {
        // Most images are only ever drawn scaled: the whole one's coverage is found when needed.
        if (!m_wholeCovered)
            m_wholeCovered = Read([&](const std::uint32_t* pixels, int pitch) {
                m_whole.coverage = Coverage(pixels, source.width(), source.height(), pitch);
            });
        return m_wholeCovered ? &m_whole : nullptr;
    }
    if (m_firstFrame == 0) m_firstFrame = frame;
    const int largest = std::min(kLargestCopy, kMostEnlarged * source.width() * source.height());
    if (look.width < 1 || look.height < 1 || look.width > largest / look.height) return nullptr;
    const auto made = [](const Copy& copy) { return copy.image.texture != nullptr; };
    std::erase_if(m_copies, [&](const Copy& copy) {
        const bool gone = copy.lastAsked + (made(copy) ? kUnusedFrames : 1) < frame;
        if (gone) SDL_DestroyTexture(copy.image.texture);
        return gone;
    });
    auto asked = std::ranges::find(m_copies, look, &Copy::look);
    if (asked == m_copies.end()) asked = m_copies.insert(m_copies.end(), {look, {}, frame, frame, frame == m_firstFrame});
    asked->lastAsked = frame;
    if (!made(*asked) && (asked->firstLook || frame - asked->firstAsked >= kSteadyFrames)) {
        if (std::ranges::count_if(m_copies, made) >= static_cast<std::ptrdiff_t>(kMostCopies)) {
            // The copy used longest ago goes; wanted again, it must be steady again first.
            Copy& oldest = *std::ranges::min_element(m_copies, {}, [&](const Copy& copy) {
                return made(copy) ? copy.lastAsked : std::numeric_limits<std::uint64_t>::max();
            });
            SDL_DestroyTexture(oldest.image.texture);
            oldest = {oldest.look, {}, frame, oldest.lastAsked, false};
        }
        asked->image = MakeCopy(source, look, renderer);
    }
    return made(*asked) ? &asked->image : nullptr;
}

template <typename Reader>
bool SdlDeviceTexture::Read(Reader&& reader) const {
    // SDL's own copy (the texture's pixels have gone): its layout is ours, an opaque one's alpha
    // being whole.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m_whole.texture, nullptr, &pixels, &pitch) != 0) return false;
    reader(static_cast<const std::uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(m_whole.texture);
    return true;
}

SdlDeviceTexture::Image SdlDeviceTexture::MakeCopy(const Texture& source, const Look& look,
                                                   SDL_Renderer* renderer) const {
    // Made as the whole one is, which the device reads as well as draws, and stretched straight
    // into it. The frame's format keeps the colours where the pixels' layout is the same; the
    // copies of an opaque image are opaque too.
    const Uint32 format = source.opaque() ? m_opaqueFormat : Uint32{SDL_PIXELFORMAT_ARGB8888};
    Image copy{SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, look.width, look.height), {},
               NextImageNumber()};
    void* pixels = nullptr;
    int pitch = 0;
    if (!copy.texture || SDL_LockTexture(copy.texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(copy.texture);
        return {};
    }
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(pixels, look.width, look.height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    bool stretched = false;
    Read([&](const std::uint32_t* wholePixels, int wholePitch) {
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(wholePixels), source.width(),
                                                               source.height(), 32, wholePitch * 4, SDL_PIXELFORMAT_ARGB8888);
        stretched = from && to && SDL_SoftStretch(from, nullptr, to, nullptr) == 0;
        SDL_FreeSurface(from);
    });
    if (stretched) {
        const auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels) + y * pitch); };
        if (look.mirroredX)
            for (int y = 0; y < look.height; ++y) std::reverse(row(y), row(y) + look.width);
        if (look.mirroredY)
            for (int y = 0; y < look.height / 2; ++y) std::swap_ranges(row(y), row(y) + look.width, row(look.height - 1 - y));
        copy.coverage = Coverage(row(0), look.width, look.height, pitch / 4);
    }
    SDL_FreeSurface(to);
    SDL_UnlockTexture(copy.texture);
    if (stretched) return copy;
    SDL_DestroyTexture(copy.texture);
    return {};
}

}  // namespace engine
