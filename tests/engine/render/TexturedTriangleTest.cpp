// The game lays turned images itself, and the picture must be the one SDL's software renderer
// would draw: every pixel, for triangles turned, mirrored, cut by the clip, large and small.

#include "engine/render/PixelRows.h"
#include "engine/render/TexturedTriangle.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Draws 300 random textured quads over random backgrounds in two ways, with SDL's software
// renderer and with BlendTexturedTriangle, and counts the pixels that differ. RandomQuad supplies
// the corners and the clip, and both ways split them into the same two triangles. SDL only copies
// texels here; BlendRow blends them afterwards, so the comparison turns on which pixels are
// covered and which texels are chosen, not on SDL's own blending.
constexpr int kSize = 256;

struct Quad {
    std::array<SDL_Vertex, 4> corners;
    SDL_Rect clip;
};

// A rectangle of the image (perhaps mirrored) turned by a random angle about a random middle.
Quad RandomQuad(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0, 1);
    // The middle stays 20 pixels inside the picture while a corner may lie about 86 from it, so
    // some quads run over the edge.
    const float middleX = 20 + unit(random) * 216, middleY = 20 + unit(random) * 216;
    const float angle = unit(random) * 6.2832f, halfWidth = 1 + unit(random) * 60, halfHeight = 1 + unit(random) * 60;
    float left = unit(random) * 0.3f, right = 0.7f + unit(random) * 0.3f;
    if (random() % 2) std::swap(left, right);
    const float top = unit(random) * 0.3f, bottom = 0.7f + unit(random) * 0.3f;
    // The corners go round the rectangle, so triangles 0, 1, 2 and 0, 2, 3 meet along the diagonal
    // from 0 to 2.
    const float across[4] = {-1, 1, 1, -1}, down[4] = {-1, -1, 1, 1};
    const float u[4] = {left, right, right, left}, v[4] = {top, top, bottom, bottom};
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        const float x = across[i] * halfWidth, y = down[i] * halfHeight;
        quad.corners[i] = {{middleX + x * std::cos(angle) - y * std::sin(angle), middleY + x * std::sin(angle) + y * std::cos(angle)},
                           {255, 255, 255, 255},
                           {u[i], v[i]}};
    }
    // The clip never leaves the picture: x = 10 with 5 taken off the far side gives a width of
    // 241, ending at 251.
    const int x = static_cast<int>(random() % 40), y = static_cast<int>(random() % 40);
    quad.clip = {x, y, kSize - x - static_cast<int>(random() % 40), kSize - y - static_cast<int>(random() % 40)};
    return quad;
}

TEST(TexturedTriangleTest, LaysTurnedImagesAtTheVeryPixelsAndTexelsSdlDoes) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSize, kSize);
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    // The fixed seed repeats the same quads from run to run, so a difference can be reproduced.
    std::mt19937 random(7);
    std::vector<std::uint32_t> background(kSize * kSize), bySdl(kSize * kSize), copied(kSize * kSize), ours, row;
    int differing = 0, drawn = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int width = 4 + static_cast<int>(random() % 200), height = 4 + static_cast<int>(random() % 200);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        for (std::uint32_t& pixel : pixels) pixel = static_cast<std::uint32_t>(random());
        for (std::uint32_t& pixel : background) pixel = static_cast<std::uint32_t>(random()) | 0xFF000000;
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const Quad quad = RandomQuad(random);

        // SDL copies the triangles into a clear picture, which is then blended over the background.
        SDL_SetRenderTarget(renderer, target);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        // Pixels the triangles miss stay zero, which BlendRow must leave as plain background.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_RenderSetClipRect(renderer, &quad.clip);
        SDL_RenderGeometry(renderer, texture, quad.corners.data(), 4, kTriangles, 6);
        const SDL_Rect all{0, 0, kSize, kSize};
        // This reads the current target, so it has to come before the target is reset.
        SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ARGB8888, copied.data(), kSize * 4);
        SDL_SetRenderTarget(renderer, nullptr);
        bySdl = background;
        // The rows adjoin without gaps, so the whole picture is blended as one long row.
        engine::BlendRow(copied.data(), bySdl.data(), kSize * kSize);

        ours = background;
        const engine::PixelImage image{pixels.data(), width, height, width};
        const engine::PixelImage picture{ours.data(), kSize, kSize, kSize};
        for (int first = 0; first < 6; first += 3) {
            const std::array<SDL_Vertex, 3> corners{quad.corners[kTriangles[first]], quad.corners[kTriangles[first + 1]],
                                                    quad.corners[kTriangles[first + 2]]};
            // A pixel on the shared diagonal must be laid by one triangle only. SDL's copy would
            // merely overwrite it, but here a translucent texel would be blended twice and counted
            // as differing.
            engine::BlendTexturedTriangle(corners, {0, 0}, image, picture, quad.clip, row);
        }
        for (std::size_t i = 0; i < ours.size(); ++i) {
            differing += ours[i] != bySdl[i];
            drawn += copied[i] != 0;
        }
        SDL_DestroyTexture(texture);
    }
    EXPECT_EQ(differing, 0);
    // Two blank pictures would also agree, so an average of over 1000 copied pixels a trial is
    // required.
    EXPECT_GT(drawn, 300 * 1000);  // the triangles were drawn at all
    // The renderer draws on the surface, so it goes first, and takes the target texture with it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}

}  // namespace
