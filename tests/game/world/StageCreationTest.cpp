/*
 * Builds rooms through CreateStage on the small tables and layouts of the room fixture and checks
 * what comes back. A playable room gives a stage of the class its type calls for, with its parts
 * found and the room moved to the origin; any other gives null and a log line. Portals are counted
 * across the whole scene, so a room has to be gone before the next is built, or the count is
 * reported as wrong.
 */
#include "RoomFixture.h"

#include "game/world/BasicMonsterStage.h"
#include "game/world/BosstMonsterStage.h"
#include "game/world/DefaultStage.h"
#include "game/world/EliteMonsterStage.h"
#include "game/world/ObstacleStage.h"

#include <functional>

namespace {

using StageCreationTest = RoomFixtureTest;

struct RoomTypeCase {
    int roomID;
    const char* logLine;
    std::function<bool(AbsBaseStage*)> isRightClass;
};

// Gives every class a check of the same signature, so that the cases can hold them in one table.
template <class T>
bool Is(AbsBaseStage* stage) {
    return dynamic_cast<T*>(stage) != nullptr;
}

TEST_F(StageCreationTest, EachRoomTypeGetsItsBehaviourFindsItsPartsAndMovesToTheOrigin) {
    // The fixture writes these five rooms with the same layout apart from the name, so the class
    // can only follow from the room type in the table.
    const std::vector<RoomTypeCase> cases = {
        {1001, "DefaultStage !!", Is<DefaultStage>},
        {1002, "ObstacleStage !!", Is<ObstacleStage>},
        {1003, "BasicMonsterStage !!", Is<BasicMonsterStage>},
        {1004, "EliteMonsterStage !!", Is<EliteMonsterStage>},
        {1005, "BosstMonsterStage !!", Is<BosstMonsterStage>},
    };
    for (const RoomTypeCase& c : cases) {
        SCOPED_TRACE(c.roomID);
        AbsBaseStage* stage = manager().CreateStage(c.roomID);
        ASSERT_NE(stage, nullptr);
        EXPECT_TRUE(c.isRightClass(stage));
        EXPECT_EQ(stage->RoomID, c.roomID);
        EXPECT_EQ(stage->MonsterCount, 3);
        EXPECT_EQ(stage->transform().position(), (engine::Vec3{0, 0, 0}));  // authored at (12, -4)
        EXPECT_TRUE(stage->Layer_OutGround);
        EXPECT_TRUE(stage->Layer_Near);
        ASSERT_NE(stage->DepartureGate(), nullptr);
        ASSERT_NE(stage->ArrivalGate(), nullptr);
        EXPECT_EQ(stage->DepartureGate()->portalType, Gate::PortalType::Departure);
        EXPECT_EQ(stage->ArrivalGate()->portalType, Gate::PortalType::Arrival);
        // The gate is authored at (20, 1) within the room, which stood at (12, -4); left there, it
        // would be at (32, -3).
        EXPECT_EQ(stage->ArrivalGate()->transform().position(), (engine::Vec3{20, 1, 0}));  // moved with the room
        EXPECT_TRUE(log().Contains(Log::Format(c.logLine, Log::ColorType::Green)));

        // Added through the stage and counted on the gate: the stage must hand out the gate's own
        // list, not a copy.
        stage->ArrivalPortalAction().Add(*stage, [] { return true; });
        EXPECT_EQ(stage->ArrivalGate()->ArrivalPortalAction.size(), 1u);

        world().Destroy(stage->gameObject());
        RunFrame();
    }
    EXPECT_FALSE(log().Contains("포탈 개수 이상함"));  // each room went before the next
}

TEST_F(StageCreationTest, ARoomWithoutMonstersCountsNone) {
    // Replaces the fixture's layout with its three monsters, and so has to come before the room is
    // built.
    WriteRoom(1001, 0);
    AbsBaseStage* stage = manager().CreateStage(1001);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->MonsterCount, 0);
}

TEST_F(StageCreationTest, BuildingARoomWhileTheLastStillStandsReportsFourPortals) {
    AbsBaseStage* first = manager().CreateStage(1001);
    EXPECT_FALSE(log().Contains("포탈 개수 이상함"));
    AbsBaseStage* second = manager().CreateStage(1002);
    // Two gates from each room make four. The wrong count is only logged; both rooms are still
    // returned.
    EXPECT_TRUE(log().Contains(Log::Format("포탈 개수 이상함 : 4", Log::ColorType::Red)));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
}

struct UnbuildableCase {
    int roomID;
    const char* logged;
};

TEST_F(StageCreationTest, ARoomThatCannotBePlayedGivesNullAndLeavesNothingBehind) {
    // In order: a row without a layout, a type without a behaviour, a layout with only one gate,
    // and an ID without a row.
    const std::vector<UnbuildableCase> cases = {
        {1008, "프리팹 로드 실패 : Stage/Room_1008"},
        {1006, "Room 1006 (Prefabs/Stage/Room_1006): room type Recovery has no room behaviour; not built"},
        {1007, "Room 1007 (Prefabs/Stage/Room_1007): needs a gate of each type"},
        {4242, "ERROR : Room Data List안에 찾고 있는 스테이지가 없다 "},
    };
    for (const UnbuildableCase& c : cases) {
        SCOPED_TRACE(c.roomID);
        EXPECT_EQ(manager().CreateStage(c.roomID), nullptr);
        EXPECT_TRUE(log().Contains(c.logged));
        // Lets a frame pass so that a layout built before the refusal is gone when the objects are
        // counted.
        RunFrame();
        EXPECT_EQ(CountNamed("Room_" + std::to_string(c.roomID)), 0);
    }
}

}  // namespace
