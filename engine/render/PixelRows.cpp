#include "engine/render/PixelRows.h"

#include <cstring>

namespace engine {

namespace {

// The colour of `s` laid over `d` by its alpha, two channels at a time; the alpha left is that
// of `s` over `d`. Without branches, so that the compiler mixes several pixels at once.
[[gnu::always_inline]] inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t alpha = s >> 24;
    std::uint32_t redBlue = d & 0xFF00FF;
    redBlue = (redBlue + (((s & 0xFF00FF) - redBlue) * alpha >> 8)) & 0xFF00FF;
    std::uint32_t green = d & 0xFF00;
    green = (green + (((s & 0xFF00) - green) * alpha >> 8)) & 0xFF00;
    const std::uint32_t mixed = redBlue | green | (alpha + ((d >> 24) * (alpha ^ 0xFF) >> 8)) << 24;
    const std::uint32_t whole = (s & 0x00FFFFFF) | (d & 0xFF000000);
    return alpha == 0 ? d : alpha == 0xFF ? whole : mixed;
}

}  // namespace

// Also made for processors with AVX2 (eight pixels at once), chosen when the program starts.
__attribute__((target_clones("avx2", "default"))) void BlendRow(const std::uint32_t* __restrict from,
                                                                std::uint32_t* __restrict to, int count) {
    for (int x = 0; x < count; ++x) to[x] = Over(from[x], to[x]);
}

__attribute__((target_clones("avx2", "default"))) void BlendColor(std::uint32_t color, std::uint32_t* to, int count) {
    for (int x = 0; x < count; ++x) to[x] = Over(color, to[x]);
}

void CopyRow(const std::uint32_t* from, std::uint32_t* to, int count) {
    std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
}

}  // namespace engine
