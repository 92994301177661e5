/*
 * Builds a RoomGrid from the colliders of room 1005 and checks it cell by cell, beyond its borders
 * and with boxes given in fractions of a cell. Each test makes the room afresh through Room1005.
 */
#include "../GameTest.h"

#include "game/autoplay/RoomGrid.h"
#include "game/progress/GameManager.h"
#include "game/world/AbsBaseStage.h"

namespace {

using Cell = RoomGrid::Cell;

class RoomGridTest : public GameTest {
protected:
    // The treasure tutorial: solid ground, a row of one-way bridges, a closed frame.
    RoomGrid Room1005() {
        StartIn("EmptyScene");
        const AbsBaseStage* room = Managers::Game().CreateStage(1005);
        EXPECT_TRUE(room);
        return RoomGrid::Of(room->gameObject());
    }
};

TEST_F(RoomGridTest, ReadsSolidGroundAndOneWayBridgesFromTheRoomsColliders) {
    const RoomGrid grid = Room1005();
    EXPECT_EQ(grid.columns(), 32);
    EXPECT_EQ(grid.rows(), 16);
    struct Case {
        int column, row;
        Cell cell;
    };
    // Row 4 is probed at both ends of a bridge, columns 13 and 17, and just past them at 12 and
    // 18, so a bridge read one cell too wide or shifted fails.
    for (const Case c : {Case{0, 0, Cell::Solid}, Case{28, 2, Cell::Solid}, Case{7, 3, Cell::Solid},
                         Case{8, 3, Cell::Empty}, Case{12, 4, Cell::Empty}, Case{13, 4, Cell::OneWay},
                         Case{17, 4, Cell::OneWay}, Case{18, 4, Cell::Empty}, Case{13, 5, Cell::Empty},
                         Case{10, 13, Cell::Solid}, Case{31, 8, Cell::Solid}, Case{15, 15, Cell::Solid}}) {
        EXPECT_EQ(grid.At(c.column, c.row), c.cell) << c.column << ", " << c.row;
    }
}

TEST_F(RoomGridTest, WhatLiesOutsideTheRoomIsSolid) {
    const RoomGrid grid = Room1005();
    // Columns run from 0 to 31 and rows from 0 to 15, so 32 and 16 are the first indices outside.
    for (const auto& [column, row] : {std::pair{-1, 5}, std::pair{32, 5}, std::pair{5, -1}, std::pair{5, 16}})
        EXPECT_TRUE(grid.Solid(column, row)) << column << ", " << row;
}

TEST_F(RoomGridTest, ABoxMeetsSolidGroundWhereItOverlapsASolidCell) {
    const RoomGrid grid = Room1005();
    // The box spans column 7, which is solid, and column 8, which is empty: one solid cell is
    // enough.
    EXPECT_TRUE(grid.SolidIn(7.5f, 3.2f, 8.5f, 3.8f));
    EXPECT_FALSE(grid.SolidIn(8.0f, 3.2f, 9.9f, 3.8f));  // touching the wall's face is no overlap
    EXPECT_FALSE(grid.SolidIn(13.2f, 4.2f, 13.8f, 4.8f));  // a bridge is not solid
}

}  // namespace
