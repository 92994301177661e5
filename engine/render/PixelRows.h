#pragma once

#include <cstdint>

namespace engine {

// Rows of 32-bit pixels 0xAARRGGBB (or 0xXXRRGGBB) laid into a picture by the game itself
// rather than by SDL's software renderer, which blends an image several times slower. A blended
// pixel is mixed by alpha with the arithmetic of SDL's own blending, so a picture looks the
// same whichever lays a row (a channel may round the other way).

// Lays `count` pixels over those at `to`, each by its alpha.
void BlendRow(const std::uint32_t* from, std::uint32_t* to, int count);
// Lays the colour `color` over the `count` pixels at `to`, by its alpha.
void BlendColor(std::uint32_t color, std::uint32_t* to, int count);
// Puts `count` pixels that let nothing through at `to`.
void CopyRow(const std::uint32_t* from, std::uint32_t* to, int count);

}  // namespace engine
