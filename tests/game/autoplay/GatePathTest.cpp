#include "../GameTest.h"

#include "game/autoplay/GatePath.h"
#include "game/autoplay/RoomGrid.h"
#include "game/progress/GameManager.h"
#include "game/world/AbsBaseStage.h"

#include <cmath>

namespace {

class GatePathTest : public GameTest {};

// The walls tutorial: the arrival gate stands on a tall block, reached up a shaft.
TEST_F(GatePathTest, MeasuresTheWayToTheGateAlongTheOpenCells) {
    StartIn("EmptyScene");
    const AbsBaseStage* room = Managers::Game().CreateStage(1004);
    ASSERT_TRUE(room);
    const RoomGrid grid = RoomGrid::Of(room->gameObject());
    const engine::Vec3 gate = room->ArrivalGate()->transform().position();
    const engine::Vec3 door = room->DepartureGate()->transform().position();
    const GatePath path(grid, gate.x, gate.y);

    EXPECT_EQ(path.Distance(gate.x, gate.y + 0.015f), 0);
    EXPECT_TRUE(path.AtGate(gate.x + 0.25f, gate.y + 0.015f));
    EXPECT_FALSE(path.AtGate(gate.x + 0.35f, gate.y + 0.015f));
    // Under the hanging wall and up the shaft is longer than the straight line.
    const float straight = std::hypot(gate.x - door.x, gate.y - door.y);
    EXPECT_GT(path.Distance(door.x, door.y + 0.015f), straight + 2);
    EXPECT_LT(path.Distance(door.x, door.y + 0.015f), straight * 2);
    // Inside the block under the gate there is no way at all.
    EXPECT_GT(path.Distance(gate.x, gate.y - 3), 1e30f);
}

}  // namespace
