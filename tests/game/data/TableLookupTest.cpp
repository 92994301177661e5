/*
 * Checks the lookups on tables filled in memory, with no files involved. Three kinds are covered:
 * rows by level, which fall back to the nearest row, searches that give the first match or null,
 * and narrowing a stage table to a single room, which changes the table itself. One test needs a
 * running game, because the questions about the top level read the hero's current level from the
 * game manager.
 */
#include "../GameTest.h"

#include "game/data/Database.h"

#include <limits>
#include <optional>
#include <tuple>

namespace {

// Three costs with distinct numbers, for levels 1 to 3.
GSSO_GameData ThreeUpgrades() {
    GSSO_GameData data;
    data.UpgradeCosts = {{100, 10, 0}, {200, 20, 1}, {300, 30, 2}};
    return data;
}

GSSO_CharacterData ThreeLevels() {
    GSSO_CharacterData data;
    for (int level = 1; level <= 3; ++level)
        data.KnightStatDatas.push_back({.LevelName = "LV - " + std::to_string(level), .Health = 100 * level});
    return data;
}

TEST(TableLookupTest, PerLevelRowsStartAtLevelOneAndLevelsOutsideTheTableGiveItsNearestRow) {
    const GSSO_GameData game = ThreeUpgrades();
    const GSSO_CharacterData hero = ThreeLevels();
    // Level n uses row n - 1, held to the table: 3 gives row 2, and so do 4 and 100, while 0 and
    // -1 give row 0. The smallest int is there because subtracting 1 from it before limiting it
    // would overflow.
    for (const auto& [level, row] : std::vector<std::pair<int, int>>{
             {1, 0}, {2, 1}, {3, 2}, {4, 2}, {100, 2}, {0, 0}, {-1, 0}, {std::numeric_limits<int>::min(), 0}}) {
        // Comparing addresses shows that the lookup returns the table's own row, not a copy of
        // equal value.
        EXPECT_EQ(&game.GetUpgradeCost(level), &game.UpgradeCosts[row]) << level;
        EXPECT_EQ(&hero.GetCharacterStatData(level), &hero.KnightStatDatas[row]) << level;
    }
    EXPECT_EQ(game.MaxLevel(), 3);
}

// Three costs lead up to level 4, so at level 3 an upgrade is still possible although the stats
// have already reached their last row.
TEST_F(GameTest, TheTopUpgradeIsOneLevelAboveTheCostsAndTheTopStatIsTheLastRow) {
    StartIn("EmptyScene");
    const GSSO_GameData game = ThreeUpgrades();
    const GSSO_CharacterData hero = ThreeLevels();
    using Case = std::tuple<int, bool, bool>;  // hero level, IsMaxUpgrade, IsMaxStat
    for (const auto& [level, maxUpgrade, maxStat] :
         std::vector<Case>{{1, false, false}, {2, false, false}, {3, false, true}, {4, true, true}}) {
        // Neither question takes a level; both read the one set here.
        Managers::Game().SetCharacterLevel(level);
        EXPECT_EQ(game.IsMaxUpgrade(), maxUpgrade) << level;
        EXPECT_EQ(hero.IsMaxStat(), maxStat) << level;
    }
}

TEST(TableLookupTest, LookupsTakeTheFirstMatchInListOrderAndGiveNullForNone) {
    GSSO_StageData stages;
    // Duplicate IDs are allowed in the list, and the names show which row was found.
    stages.stageDataList = {{.ID = 7, .stageName = "first"}, {.ID = 7, .stageName = "second"}};
    // Both groups contain room 5, but a group is looked up by its own ID, not by its rooms.
    stages.roomGroupDataList = {{.groupName = "A", .ID = 1, .roomList = {5}},
                                {.groupName = "B", .ID = 2, .roomList = {5}}};
    stages.roomDataList = {{.ID = 5, .roomName = "first"}, {.ID = 5, .roomName = "second"}};
    EXPECT_EQ(stages.FindStage(7)->stageName, "first");
    EXPECT_EQ(stages.FindRoomGroup(2)->groupName, "B");
    EXPECT_EQ(stages.FindRoom(5)->roomName, "first");
    EXPECT_EQ(stages.FindStage(8), nullptr);
    EXPECT_EQ(stages.FindRoomGroup(3), nullptr);
    EXPECT_EQ(stages.FindRoom(6), nullptr);

    GSSO_SkillData skills;
    skills.skillDataList = {{.SkillName = "Sting Dash", .ID = 101}};
    EXPECT_EQ(skills.FindSkill(101)->SkillName, "Sting Dash");
    EXPECT_EQ(skills.FindSkill(102), nullptr);

    AttackColliderAsset attacks;
    attacks.AttackColliders[EnumTypes::AttackMotionTypes::GroundAttack] = {{0.75f, 0.75f, 0}, {1.5f, 1.3f, 0}};
    EXPECT_EQ(attacks.FindAttack(EnumTypes::AttackMotionTypes::GroundAttack)->ColliderSize.x, 1.5f);
    EXPECT_EQ(attacks.FindAttack(EnumTypes::AttackMotionTypes::JumpAttack), nullptr);
}

// The level is stored as text and has to be read as a number in full; a row whose text does not
// qualify is passed over.
TEST(TableLookupTest, AMonsterRowIsFoundByKindAndByItsLevelReadAsAWholeNumber) {
    GSSO_MonsterData monsters;
    monsters.MonsterDatas = {{.ID = 1, .Type = 1, .Level = "1"}, {.ID = 2, .Type = 2, .Level = "2"},
                             {.ID = 3, .Type = 1, .Level = "two"}, {.ID = 4, .Type = 1, .Level = "2 "},
                             {.ID = 5, .Type = 1, .Level = "02"}, {.ID = 6, .Type = 1, .Level = "2"}};
    EXPECT_EQ(monsters.FindMonster(1, 1)->ID, 1);
    // For kind 1 and level 2 the rows with IDs 3 and 4 drop out, and "02" counts as 2, so ID 5 is
    // found before the exact "2" of ID 6.
    EXPECT_EQ(monsters.FindMonster(1, 2)->ID, 5);  // "two" and "2 " are no levels
    EXPECT_EQ(monsters.FindMonster(2, 2)->ID, 2);
    // Kind and level must match in the same row: kind 2 exists, and level 1 exists, but not
    // together.
    EXPECT_EQ(monsters.FindMonster(2, 1), nullptr);
    EXPECT_EQ(monsters.FindMonster(3, 1), nullptr);
}

}  // namespace

namespace {

// Two episodes; the second one's later stage shares its group with another stage of it.
GSSO_StageData TwoEpisodes() {
    GSSO_StageData stages;
    stages.epsodieDataList = {{.epsodieName = "A", .stageIDs = {1, 2}}, {.epsodieName = "B", .stageIDs = {3, 4, 5}}};
    stages.stageDataList = {{.ID = 1, .roomGroup = 10}, {.ID = 2, .roomGroup = 10}, {.ID = 3, .roomGroup = 11},
                            {.ID = 4, .roomGroup = 12}, {.ID = 5, .roomGroup = 12}};
    stages.roomGroupDataList = {{.ID = 10, .roomList = {100}}, {.ID = 11, .roomList = {110}},
                                {.ID = 12, .roomList = {120, 121}}};
    // Room 130 is listed here but belongs to no group, which gives the narrowing a room that no
    // stage draws.
    stages.roomDataList = {{.ID = 100}, {.ID = 110}, {.ID = 120}, {.ID = 121}, {.ID = 130}};
    return stages;
}

}  // namespace

TEST(TableLookupTest, NarrowingToOneRoomKeepsTheFirstStageThatDrawsItInItsEpisode) {
    using Case = std::tuple<int, int, int, int>;  // room; its episode, stage and group
    // Room 121 is in group 12, drawn by stages 4 and 5 of the episode at index 1; stage 4 comes
    // first and is kept. Room 100 likewise keeps stage 1 over stage 2. Room 130 is drawn nowhere,
    // so the first episode's first stage takes it, and group 10 then holds 130 alone.
    for (const auto& [room, episode, stage, group] :
         std::vector<Case>{{121, 1, 4, 12}, {110, 1, 3, 11}, {100, 0, 1, 10}, {130, 0, 1, 10}}) {
        // Narrowing cuts down the stage and room lists in place, so each case needs a fresh table.
        GSSO_StageData stages = TwoEpisodes();
        EXPECT_EQ(stages.NarrowToRoom(room), episode) << room;
        EXPECT_EQ(stages.epsodieDataList[static_cast<std::size_t>(episode)].stageIDs, std::vector<int>{stage}) << room;
        EXPECT_EQ(stages.FindRoomGroup(group)->roomList, std::vector<int>{room}) << room;
    }
    GSSO_StageData stages = TwoEpisodes();
    // A room that is not in the room list is refused before anything is cut down, so the table can
    // still be used whole.
    EXPECT_EQ(stages.NarrowToRoom(999), std::nullopt);
    EXPECT_EQ(stages.epsodieDataList[0].stageIDs, (std::vector<int>{1, 2}));
    EXPECT_EQ(stages.FindRoomGroup(12)->roomList, (std::vector<int>{120, 121}));
}
