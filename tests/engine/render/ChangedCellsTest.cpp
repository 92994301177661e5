#include "engine/render/ChangedCells.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Kept {
    SDL_Rect area;
    bool withWorld;
    bool operator==(const Kept& other) const {
        return area.x == other.area.x && area.y == other.area.y && area.w == other.area.w && area.h == other.area.h &&
               withWorld == other.withWorld;
    }
};

// A picture of 60 x 40 (two rows of cells of 20): a solid colour over it all, a picture of the
// world in the top row (drawn where the world's origin is, and 10 pixels on) and one that
// stays on the screen in the bottom row.
void DrawFrame(engine::ChangedCells& cells, SDL_Point anchor) {
    cells.Begin(60, 40, anchor);
    cells.Fill({0, 0, 60, 40}, 1, true);
    cells.Add({anchor.x + 10, 0, 20, 20}, 2);
    cells.Add({20, 20, 20, 20}, 3);
}

std::vector<Kept> KeptOf(const engine::ChangedCells& cells) {
    std::vector<Kept> kept;
    cells.ForEachUnchanged([&](const SDL_Rect& area, bool withWorld) { kept.push_back({area, withWorld}); });
    return kept;
}

TEST(ChangedCellsTest, EachRowKeepsWhatMovedWithTheWorldOrWhatStayedOnTheScreen) {
    engine::ChangedCells cells;
    DrawFrame(cells, {0, 0});
    cells.Compare(true);
    EXPECT_TRUE(KeptOf(cells).empty()) << "nothing to compare the first frame with";

    DrawFrame(cells, {0, 0});
    cells.Compare(true);
    EXPECT_EQ(KeptOf(cells), (std::vector<Kept>{{{0, 0, 60, 20}, true}, {{0, 20, 60, 20}, true}})) << "all kept";

    // The world moves 5 pixels right: the top row keeps the cells that moved with it, whole in
    // both frames; the bottom row keeps all of itself, where it was.
    DrawFrame(cells, {5, 0});
    cells.Compare(true);
    EXPECT_EQ(KeptOf(cells), (std::vector<Kept>{{{5, 0, 40, 20}, true}, {{0, 20, 60, 20}, false}}));

    // Pixels lost since: nothing is kept.
    DrawFrame(cells, {5, 0});
    cells.Compare(false);
    EXPECT_TRUE(KeptOf(cells).empty());
}

TEST(ChangedCellsTest, SomethingSolidHidesWhatWasDrawnUnderTheCellsItCoversWhole) {
    // Under a solid cover of the left 40 pixels, one frame draws a mark and the next does not:
    // only the cells it covers in part change.
    engine::ChangedCells cells;
    for (const bool marked : {true, false, false}) {
        cells.Begin(60, 20, {0, 0});
        if (marked) cells.Add({0, 0, 60, 20}, 7);
        cells.Cover({0, 0, 50, 20}, 8);
        cells.Compare(true);
    }
    EXPECT_EQ(KeptOf(cells), (std::vector<Kept>{{{0, 0, 60, 20}, true}}));
    cells.Begin(60, 20, {0, 0});
    cells.Add({0, 0, 60, 20}, 7);
    cells.Cover({0, 0, 50, 20}, 8);
    cells.Compare(true);
    EXPECT_EQ(KeptOf(cells), (std::vector<Kept>{{{0, 0, 40, 20}, true}}));
}

}  // namespace
