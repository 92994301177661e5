#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A triangle of an image laid into a picture by the game itself, at the very pixels SDL's
// software renderer fills for it and with the very texels it takes: the corners cut to whole
// pixels, the pixels whose middles lie inside (an edge shared by two triangles going to one of
// them), each taking the texel its place weighs out to. SDL works that out with two divisions a
// pixel, and draws only without blending into a copy of its own; here the divisions are carried
// along each row, and the row is blended straight into the picture, the picture the same.

// Pixels 0xAARRGGBB, `pitch` pixels from one row to the next.
struct PixelImage {
    std::uint32_t* pixels;
    int width, height, pitch;
};

// Blends the triangle `corners` (three, untinted, their texture's places within 0 and 1) of
// `image` into `picture` within `clip`. The corners are in the picture's pixels less `origin`,
// which lies above and left of them all. `row` holds the texels of a row on their way.
void BlendTexturedTriangle(std::span<const SDL_Vertex> corners, SDL_Point origin, const PixelImage& image,
                           const PixelImage& picture, const SDL_Rect& clip, std::vector<std::uint32_t>& row);

}  // namespace engine
