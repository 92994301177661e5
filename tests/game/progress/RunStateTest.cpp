/*
 * Exercises how GameManager draws rooms for the stages of a run and keeps the run's state. A pick
 * made with true as its last argument is recorded, and that room is not drawn again until
 * ClearVisitedRooms; a pick without it leaves no trace. A stage with no room to give yields null
 * and a logged error. Most tests work on the fixture's small tables, while the last one walks the
 * game's own tables with a GameManager of its own.
 */
#include "../world/RoomFixture.h"

#include "engine/core/Time.h"
#include "game/data/Database.h"
#include "game/world/AbsBaseStage.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using RunStateTest = RoomFixtureTest;

// A stage without a room is entered as 0, so a missing pick shows up in the comparison of the
// lists instead of dereferencing null.
std::vector<int> PickWholeEpisode(GameManager& manager, int episode, int stages) {
    std::vector<int> picked;
    for (int stage = 0; stage < stages; ++stage) {
        const RoomData* room = manager.GetRoomData(episode, stage, true);
        picked.push_back(room ? room->ID : 0);
    }
    return picked;
}

TEST_F(RunStateTest, ARunNeverRepeatsARoomUntilTheVisitedRoomsAreCleared) {
    std::vector<int> run = PickWholeEpisode(manager(), 0, 4);
    // Checked before the sort below, because run[0] is the first room drawn only while the list is
    // still in pick order.
    EXPECT_TRUE(log().Contains(Log::Format("스테이지 : " + std::to_string(run[0]), Log::ColorType::Green)));
    std::ranges::sort(run);
    EXPECT_EQ(run, (std::vector<int>{1001, 1002, 1003, 1004}));

    // The fifth stage's group holds only room 1001, used by then.
    EXPECT_EQ(manager().CreateStage(0, 4), nullptr);
    // A group whose rooms are all used up logs the same message as an ID that cannot be found.
    EXPECT_TRUE(log().Contains(Log::Format("ERROR : StageData에서 해당 ID를 찾을수없다", Log::ColorType::Red)));

    manager().ClearVisitedRooms();
    const RoomData* again = manager().GetRoomData(0, 4, true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ID, 1001);
}

TEST_F(RunStateTest, PicksAreUniformOverTheGroupAndTheUnrecordedPickLeavesTheRunAlone) {
    // With four rooms and 2000 fresh draws the expected count is 500 each. The standard deviation
    // is about 19 (the root of 2000 * 1/4 * 3/4), so a tolerance of 75 is nearly four deviations
    // wide.
    std::map<int, int> firstPicks;
    for (int run = 0; run < 2000; ++run) {
        manager().ClearVisitedRooms();
        ++firstPicks[manager().GetRoomData(0, 0, true)->ID];
    }
    // A room that was never drawn has no entry in the map, so the loop below could not notice it;
    // the size has to be checked first.
    ASSERT_EQ(firstPicks.size(), 4u);
    for (const auto& [room, count] : firstPicks) EXPECT_NEAR(count, 500, 75) << room;

    manager().ClearVisitedRooms();
    std::set<int> unrecorded;
    // The stage's group has one room, so a pick that was recorded by mistake would make the next
    // call return null.
    for (int i = 0; i < 200; ++i) unrecorded.insert(manager().GetRoomData(0, 4)->ID);
    EXPECT_EQ(unrecorded, (std::set<int>{1001}));
    EXPECT_NE(manager().GetRoomData(0, 4, true), nullptr);  // nothing was recorded
}

TEST_F(RunStateTest, AStageThatCannotBeResolvedGivesNoRoom) {
    struct Case {
        int episode, stage;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {2, 0, "ERROR : StageData에서 해당 ID를 찾을수없다"},                // no such episode
        {0, 5, "ERROR : StageData에서 해당 ID를 찾을수없다"},                // past the last stage
        {1, 0, "ERROR : StageData에서 해당 ID를 찾을수없다"},                // stage without a row
        {1, 1, "ERROR : StageData에서 해당 ID를 찾을수없다"},                // group without a row
        {1, 2, "ERROR : Room Data List안에 찾고 있는 스테이지가 없다 "},  // room without a row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.episode << "/" << c.stage);
        // The count taken here proves that the last captured line was written by the two calls
        // below and not left over from the case before.
        const std::size_t before = log().captured().size();
        EXPECT_EQ(manager().GetRoomData(c.episode, c.stage, true), nullptr);
        EXPECT_EQ(manager().GetRoomData(c.episode, c.stage), nullptr);
        ASSERT_GT(log().captured().size(), before);
        EXPECT_NE(log().captured().back().find(c.logged), std::string::npos);
    }
}

TEST_F(RunStateTest, EpisodeIndicesStayWithinTheEpisodeTable) {
    // The table has two episodes, so indices are clamped to 0..1: -1 becomes 0, while 2 and 100
    // become 1.
    const std::vector<std::pair<int, int>> cases = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {100, 1}};
    for (const auto& [given, stored] : cases) {
        manager().SetBestEpisode(given);
        manager().SetCurrentEpisode(given);
        EXPECT_EQ(manager().BestEpisode(), stored) << given;
        EXPECT_EQ(manager().CurrentEpisode(), stored) << given;
    }
}

TEST_F(RunStateTest, PauseStopsGameTimeAndTheButtonsAndResumingGivesBothBack) {
    // The buttons are already off before the pause, so the true at the end shows that resuming
    // switches them on rather than restoring the earlier value.
    manager().CanInputButton = false;
    manager().SetPause(true);
    EXPECT_TRUE(manager().Pause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(manager().CanInputButton);
    const float before = engine::Time::time();
    RunFrames(10);
    // Exact equality is right here: at time scale 0 ten frames add nothing to the clock.
    EXPECT_EQ(engine::Time::time(), before);

    manager().SetPause(false);
    EXPECT_FALSE(manager().Pause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(manager().CanInputButton);
}

TEST_F(RunStateTest, TheEpisodeIsClearOnceTheStageIndexPassesItsLastStage) {
    manager().SetCurrentEpisode(1);  // three stages
    // Stage indices start at 0, so 2 is the third and last stage, still to be played, and 3 is the
    // first index past it.
    manager().StageIndex = 2;
    EXPECT_FALSE(manager().IsEpsoideClear());
    manager().StageIndex = 3;
    EXPECT_TRUE(manager().IsEpsoideClear());
}

TEST_F(RunStateTest, TheRunsTreasureHoldsEveryKindAtZero) {
    using enum EnumTypes::TreasureType;
    EXPECT_EQ(manager().PlayingGameTotalTreasure(),
              (GameManager::Treasure{{Gold, 0}, {PowerPoint, 0}, {Gem, 0}, {Ruby, 0}, {Amber, 0}, {Emerald, 0}}));
}

TEST_F(RunStateTest, AStageOfARunBuildsARoomOfItsGroup) {
    AbsBaseStage* stage = manager().CreateStage(0, 0);
    ASSERT_NE(stage, nullptr);
    EXPECT_GE(stage->RoomID, 1001);
    EXPECT_LE(stage->RoomID, 1004);
}

// Over the game's own tables: every episode can be played through, a room for every stage.
TEST_F(GameTest, EveryEpisodeOfTheGameHasAFreshRoomForEachOfItsStages) {
    game();
    GameManager manager;
    const auto& episodes = Database::Instance()->StageData.epsodieDataList;
    ASSERT_FALSE(episodes.empty());
    for (std::size_t episode = 0; episode < episodes.size(); ++episode) {
        SCOPED_TRACE(episodes[episode].epsodieName);
        // Cleared per episode, not per stage: the picks of one episode pile up, so a late stage
        // fails if the earlier ones have used up its group.
        manager.ClearVisitedRooms();
        for (std::size_t stage = 0; stage < episodes[episode].stageIDs.size(); ++stage) {
            EXPECT_NE(manager.GetRoomData(static_cast<int>(episode), static_cast<int>(stage), true), nullptr) << stage;
        }
    }
}

}  // namespace
