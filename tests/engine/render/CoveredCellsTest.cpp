/*
 * Checks which parts of an area engine::CoveredCells still reports as showing once a solid
 * rectangle is laid over its grid. Each test resets the cells to a grid, covers a rectangle and
 * compares what Uncovered hands out, order included: one row of cells after another, with
 * neighbours in a row joined and rows kept apart.
 */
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

// A negative rowFromTheLeft keeps every row on the anchor; otherwise that one row, counted from 0
// at the top, has its cells start at x = 0.
engine::CellGrid Grid(int width, int height, SDL_Point anchor, int rowFromTheLeft = -1) {
    engine::CellGrid grid;
    grid.Reset(width, height, anchor);
    if (rowFromTheLeft >= 0) grid.AnchorRow(rowFromTheLeft, 0);
    return grid;
}

// The sizes are compared first because std::equal reads as many elements from b as a has.
bool Same(const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const SDL_Rect& p, const SDL_Rect& q) {
               return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
           });
}

TEST(CoveredCellsTest, OnlyWholeCellsCountAsCoveredAndTheRestShows) {
    // A picture of 50 x 40 in cells of 20 from an anchor: at the corner, the last column cut
    // by the picture's edge; or at 7, -3, every side's cells cut (and maybe the second row's
    // cells from the left side instead).
    struct Case {
        const char* name;
        SDL_Point anchor;
        int rowFromTheLeft;
        SDL_Rect solid;
        SDL_Rect behind;
        std::vector<SDL_Rect> shown;
    };
    // With the anchor at 7, -3 columns begin at 7, 27 and 47, rows at -3, 17 and 37. A solid from
    // x = 20 to 40 fills no such column, but row 1 counted from the left has a cell exactly there:
    // of 15 to 45 only 15 to 20 and 40 to 45 show.
    const Case cases[] = {
        {"aligned: hidden", {0, 0}, -1, {0, 0, 40, 40}, {4, 4, 20, 20}, {}},
        {"a pixel short of each cell: all shows", {0, 0}, -1, {1, 1, 38, 38}, {0, 0, 40, 40}, {{0, 0, 40, 20}, {0, 20, 40, 20}}},
        {"the middle cell hidden", {0, 0}, -1, {15, 15, 30, 30}, {0, 20, 50, 20}, {{0, 20, 20, 20}, {40, 20, 10, 20}}},
        {"a cell cut by the picture's edge is covered by what covers its part",
         {0, 0},
         -1,
         {40, 20, 10, 20},
         {35, 15, 15, 25},
         {{35, 15, 15, 5}, {35, 20, 5, 20}}},
        {"nothing solid wide enough", {0, 0}, -1, {25, 0, 10, 40}, {20, 0, 20, 8}, {{20, 0, 20, 8}}},
        {"cells counted from the anchor",
         {7, -3},
         -1,
         {7, 17, 20, 20},
         {0, 10, 30, 20},
         {{0, 10, 30, 7}, {0, 17, 7, 13}, {27, 17, 3, 13}}},
        {"the anchor's corner cell cut by the picture", {7, -3}, -1, {0, 0, 7, 17}, {0, 0, 5, 5}, {}},
        {"a row's cells from the left side", {7, -3}, 1, {20, 17, 20, 20}, {15, 17, 30, 5}, {{15, 17, 5, 5}, {40, 17, 5, 5}}},
    };
    for (const Case& c : cases) {
        engine::CoveredCells cells;
        cells.Reset(Grid(50, 40, c.anchor, c.rowFromTheLeft));
        cells.Cover(c.solid);
        EXPECT_TRUE(Same(UncoveredOf(cells, c.behind), c.shown)) << c.name;
    }
}

TEST(CoveredCellsTest, AResetUncoversEverything) {
    engine::CoveredCells cells;
    cells.Reset(Grid(40, 40, {0, 0}));
    cells.Cover({0, 0, 40, 40});
    EXPECT_TRUE(UncoveredOf(cells, {0, 0, 40, 40}).empty());
    // Even a grid equal to the last one must drop the old cover.
    cells.Reset(Grid(40, 40, {0, 0}));
    EXPECT_TRUE(Same(UncoveredOf(cells, {0, 0, 40, 40}), {{0, 0, 40, 20}, {0, 20, 40, 20}}));
}

}  // namespace
