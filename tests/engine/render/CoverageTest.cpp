/*
 * Checks how engine::Coverage sorts a picture into clear, solid and mixed cells by its alpha, and
 * that Split hands out an area's solid and mixed pieces, clipped to the area, row by row from the
 * top.
 */
#include "engine/render/Coverage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = engine::Coverage::Kind;

TEST(CoverageTest, SplitsAnAreaIntoItsSolidAndMixedPiecesAndLeavesTheClearOut) {
    // 48 x 20: a clear column of cells, a solid one, and a mixed one (one pixel half through).
    std::vector<std::uint32_t> pixels(48 * 20, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 16; x < 48; ++x) pixels[y * 48 + x] = 0xFF102030;
    pixels[5 * 48 + 40] = 0x80102030;
    const engine::Coverage coverage(pixels.data(), 48, 20, 48);
    struct Case {
        SDL_Rect area;
        std::vector<std::pair<SDL_Rect, Kind>> pieces;
    };
    // The kind is the whole cell's, even where the area takes only part of it: the second area
    // ends at x = 40, just left of the half-through pixel, yet its 8 x 13 part is still Mixed.
    // Below y = 16 both cells are solid and join into one piece, 40 - 16 = 24 wide.
    const Case cases[] = {
        {{0, 0, 48, 20},
         {{{16, 0, 16, 16}, Kind::Solid}, {{32, 0, 16, 16}, Kind::Mixed}, {{16, 16, 32, 4}, Kind::Solid}}},
        {{10, 3, 30, 15}, {{{16, 3, 16, 13}, Kind::Solid}, {{32, 3, 8, 13}, Kind::Mixed}, {{16, 16, 24, 2}, Kind::Solid}}},
        {{0, 0, 16, 20}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<SDL_Rect, Kind>> pieces;
        coverage.Split(c.area, [&](const SDL_Rect& piece, Kind kind) { pieces.emplace_back(piece, kind); });
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.area.x << "," << c.area.y;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto& [got, kind] = pieces[i];
            const auto& [want, wantKind] = c.pieces[i];
            EXPECT_TRUE(got.x == want.x && got.y == want.y && got.w == want.w && got.h == want.h)
                << "piece " << i << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
            EXPECT_EQ(kind, wantKind) << "piece " << i;
        }
    }
    EXPECT_FALSE(coverage.solid());
}

}  // namespace
