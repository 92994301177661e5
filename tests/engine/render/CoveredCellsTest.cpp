#include "engine/render/CoveredCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<SDL_Rect> UncoveredOf(const engine::CoveredCells& cells, const SDL_Rect& area) {
    std::vector<SDL_Rect> parts;
    cells.Uncovered(area, [&](const SDL_Rect& part) { parts.push_back(part); });
    return parts;
}

bool Same(const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const SDL_Rect& p, const SDL_Rect& q) {
               return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
           });
}

TEST(CoveredCellsTest, OnlyWholeCellsCountAsCoveredAndTheRestShows) {
    // A picture of 50 x 40: cells of 16, the last column and row cut by its edge.
    struct Case {
        const char* name;
        SDL_Rect solid;
        SDL_Rect behind;
        std::vector<SDL_Rect> shown;
    };
    const Case cases[] = {
        {"aligned: hidden", {0, 0, 32, 32}, {4, 4, 20, 20}, {}},
        {"a pixel short of each cell: all shows", {1, 1, 30, 30}, {0, 0, 32, 32}, {{0, 0, 32, 16}, {0, 16, 32, 16}}},
        {"the middle cell hidden", {10, 10, 30, 30}, {0, 16, 48, 16}, {{0, 16, 16, 16}, {32, 16, 16, 16}}},
        {"cells cut by the picture's edge count whole",
         {32, 32, 18, 8},
         {30, 30, 20, 10},
         {{30, 30, 20, 2}, {30, 32, 2, 8}}},
        {"nothing solid wide enough", {20, 0, 10, 40}, {16, 0, 16, 8}, {{16, 0, 16, 8}}},
    };
    for (const Case& c : cases) {
        engine::CoveredCells cells;
        cells.Reset(50, 40);
        cells.Cover(c.solid);
        EXPECT_TRUE(Same(UncoveredOf(cells, c.behind), c.shown)) << c.name;
    }
}

TEST(CoveredCellsTest, AResetUncoversEverything) {
    engine::CoveredCells cells;
    cells.Reset(32, 32);
    cells.Cover({0, 0, 32, 32});
    EXPECT_TRUE(UncoveredOf(cells, {0, 0, 32, 32}).empty());
    cells.Reset(32, 32);
    EXPECT_TRUE(Same(UncoveredOf(cells, {0, 0, 32, 32}), {{0, 0, 32, 16}, {0, 16, 32, 16}}));
}

}  // namespace
