/*
 * Feeds tab-separated sheet text to the import handler of each table and checks what is replaced,
 * what is kept and what is refused. A sheet's first line is its title, which selects the list to
 * fill, the second holds the headers, and data follows. An accepted sheet rebuilds its list, while
 * fields that no sheet carries are taken over from the old row with the same ID or level. A
 * refused sheet yields a message with its position and leaves the table untouched. The monster
 * table reads a JSON text stored in itself instead, and the settings import nothing.
 */
#include "../../EngineTest.h"

#include "game/data/GSSO_CharacterData.h"
#include "game/data/GSSO_GameData.h"
#include "game/data/GSSO_MonsterData.h"
#include "game/data/GSSO_SkillData.h"
#include "game/data/GSSO_StageData.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

// The parsers log through the engine: each test has one.
class SheetParserTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine();
    }

    // Parses `sheet` with the table's handler; the problem, empty when there was none.
    static std::string Parse(GSSheetAsset& table, const std::string& sheet) {
        // The returned flag and the message must agree: success with an empty text, failure with a
        // filled one. Checking that here lets the tests compare the text alone.
        std::string problem;
        const bool parsed = table.ParserAction(sheet, problem);
        EXPECT_EQ(parsed, problem.empty()) << problem;
        return problem;
    }
};

// Keeps list order, so a comparison also catches rows that were moved.
std::vector<int> RoomIDs(const GSSO_StageData& table) {
    std::vector<int> ids;
    for (const RoomData& room : table.roomDataList) ids.push_back(room.ID);
    return ids;
}

TEST_F(SheetParserTest, EachStageSheetReplacesItsListAndOtherTitlesChangeNothing) {
    GSSO_StageData table;
    // The first cell of a data row is a free label, "a" and "b" here, and is not stored; the ID
    // starts in the second column.
    EXPECT_EQ(Parse(table,
                    "RoomTable\n\tID\tName\tType\tPath\n"
                    "a\t11\tFirst\tDefault\tStage/Room_11\n"
                    "b\t12\tSecond\tBosstMonster\tStage/Room_12\n"),
              "");
    ASSERT_EQ(table.roomDataList.size(), 2u);
    EXPECT_EQ(table.roomDataList[1].ID, 12);
    EXPECT_EQ(table.roomDataList[1].roomName, "Second");
    EXPECT_EQ(table.roomDataList[1].roomType, EnumTypes::RoomType::BosstMonster);
    EXPECT_EQ(table.roomDataList[1].resourcePath, "Stage/Room_12");

    EXPECT_EQ(Parse(table, "StageTable\n\tID\tName\tType\tGroup\nx\t7\tSeven\tObstacle\t3\n"), "");
    ASSERT_EQ(table.stageDataList.size(), 1u);
    EXPECT_EQ(table.stageDataList[0].ID, 7);
    EXPECT_EQ(table.stageDataList[0].stageName, "Seven");
    EXPECT_EQ(table.stageDataList[0].stageType, EnumTypes::RoomType::Obstacle);
    EXPECT_EQ(table.stageDataList[0].roomGroup, 3);

    // This sheet has no ID column. An episode's name is made from its position, so the second row
    // becomes number 2 and its label "second" is dropped. Rows may hold different numbers of
    // stages.
    EXPECT_EQ(Parse(table, "EpsoideTable\nEpisode\tStages\nfirst\t7\t8\nsecond\t9\n"), "");
    ASSERT_EQ(table.epsodieDataList.size(), 2u);
    EXPECT_EQ(table.epsodieDataList[1].epsodieName, "에피소드-2");
    EXPECT_EQ(table.epsodieDataList[0].stageIDs, (std::vector<int>{7, 8}));

    // Here the header cell names the group, its ID stands in column B, and its rooms run down
    // below the name.
    EXPECT_EQ(Parse(table, "RoomGroupTable\n\tID\tOnly\n\t3\t11\n"), "");
    ASSERT_EQ(table.roomGroupDataList.size(), 1u);
    EXPECT_EQ(table.roomGroupDataList[0].roomList, (std::vector<int>{11}));

    // A copy taken beforehand gives the unknown title something to be compared with.
    const GSSO_StageData before = table;
    EXPECT_EQ(Parse(table, "SomethingElse\n\tID\n\t1\n"), "");
    EXPECT_EQ(RoomIDs(table), RoomIDs(before));
    EXPECT_EQ(table.stageDataList.size(), 1u);
    EXPECT_TRUE(log().Contains("SomethingElse"));  // every sheet is logged whole
}

// The sheet is read in two directions. IDs go down column B, one line per group, while rooms
// belong to the group heading their column.
TEST_F(SheetParserTest, RoomGroupsRunDownTheirOwnColumnsWhateverTheirLengths) {
    GSSO_StageData table;
    EXPECT_EQ(Parse(table,
                    "RoomGroupTable\n"
                    "\tID\tMeadow\tCave\tBoss\n"
                    "\t10\t101\t201\t301\n"
                    "\t20\t\t202\t\n"
                    "\t30\t103\t203\r\n"
                    "\t\t104\n"),
              "");
    ASSERT_EQ(table.roomGroupDataList.size(), 3u);
    using Group = std::tuple<std::string, int, std::vector<int>>;
    std::vector<Group> groups;
    for (const RoomGroupData& group : table.roomGroupDataList)
        groups.emplace_back(group.groupName, group.ID, group.roomList);
    EXPECT_EQ(groups, (std::vector<Group>{
                          {"Meadow", 10, {101, 103, 104}},  // the empty cell between rooms is skipped
                          {"Cave", 20, {201, 202, 203}},    // a cell's "\r" is dropped
                          {"Boss", 30, {301}},
                      }));
}

TEST_F(SheetParserTest, EpisodesTakeOnlyCellsOfDigits) {
    GSSO_StageData table;
    // A cell that is not purely digits is passed over without a problem: "x7", "-1" and the empty
    // cell vanish while the IDs around them are kept. Unlike in the room group sheet, a trailing
    // "\r" is not stripped first.
    EXPECT_EQ(Parse(table,
                    "EpsoideTable\nEpisode\tStages\n"
                    "label\t1000\t1001\t\t1002\n"
                    "label\t2000\t2001\r\n"
                    "label\t3000\tx7\t-1\t3001\n"),
              "");
    ASSERT_EQ(table.epsodieDataList.size(), 3u);
    EXPECT_EQ(table.epsodieDataList[0].stageIDs, (std::vector<int>{1000, 1001, 1002}));
    EXPECT_EQ(table.epsodieDataList[1].stageIDs, (std::vector<int>{2000}));  // "2001\r" is skipped
    EXPECT_EQ(table.epsodieDataList[2].stageIDs, (std::vector<int>{3000, 3001}));
    EXPECT_EQ(table.epsodieDataList[2].epsodieName, "에피소드-3");
}

TEST_F(SheetParserTest, ReplacedRoomsAndStagesKeepTheFieldsNoSheetCarries) {
    GSSO_StageData table;
    // Direction and camera boundaries have no column in the sheet, so an import that simply
    // rebuilt the rows would lose them.
    table.roomDataList = {{.ID = 11,
                           .roomName = "old",
                           .direction = EnumTypes::Direction::Left,
                           .minCameraBoundary = {1, 2, 0},
                           .maxCameraBoundary = {3, 4, 0}}};
    table.stageDataList = {{.ID = 7, .powerPoint = 5}};
    // Room 11 was first in the old list and is second here, so its old fields can only be found by
    // ID, not by position.
    EXPECT_EQ(Parse(table, "RoomTable\n\tID\tName\tType\tPath\n\t12\tNew\tDefault\tp\n\t11\tRenamed\tObstacle\tq\n"),
              "");
    EXPECT_EQ(Parse(table, "StageTable\n\tID\tName\tType\tGroup\n\t7\tSeven\tDefault\t1\n\t8\tEight\tDefault\t1\n"),
              "");

    ASSERT_EQ(RoomIDs(table), (std::vector<int>{12, 11}));
    const RoomData& kept = table.roomDataList[1];
    EXPECT_EQ(kept.roomName, "Renamed");
    EXPECT_EQ(kept.direction, EnumTypes::Direction::Left);
    EXPECT_EQ(kept.maxCameraBoundary.x, 3);
    EXPECT_EQ(kept.minCameraBoundary.y, 2);
    EXPECT_EQ(table.roomDataList[0].direction, EnumTypes::Direction::Right);  // a new room has the defaults
    // Stage 7 keeps its 5 because its ID was in the old list; stage 8 was not there and gets 0.
    EXPECT_EQ(table.stageDataList[0].powerPoint, 5);
    EXPECT_EQ(table.stageDataList[1].powerPoint, 0);
}

// This sheet lies on its side: each line is one stat and each column from D on is one level. The
// code in column C decides which field a line fills.
TEST_F(SheetParserTest, KnightStatsFollowTheirCodesAndLevelsBeyondTheSheetStayZero) {
    GSSO_CharacterData table;
    // An old first level, to show which values the import overwrites and which it carries over.
    table.KnightStatDatas = {{.LevelName = "old", .Health = 999, .StatusResistance = 4}};
    std::string header = "\tStat\tCode";
    std::string health = "\tHealth\t100", defense = "\tDefense\t102", chance = "\tChance\t105", unknown = "\tLuck\t999",
                speed = "\tSpeed\t104";
    // Fills 12 of the 30 levels. Health is 100 plus the level, so level 1 has 101 and level 12 has
    // 112, which lets a shifted column show up.
    for (int level = 1; level <= 12; ++level) {
        header += "\tLV " + std::to_string(level);
        health += "\t" + std::to_string(100 + level);
        defense += "\t" + std::to_string(level) + ".5";
        chance += "\t0.25";
        // Text that would fail as a number: the import succeeds only if a line with an unknown
        // code is skipped unread.
        unknown += "\tnot read";
        speed += "\t1";
    }
    // The lines come in the code order 100, 999, 102, 105, 104, so a parser going by position
    // instead of code would mix up the stats.
    EXPECT_EQ(Parse(table, "KnightData\n" + header + "\n" + health + "\n" + unknown + "\n" + defense + "\n" + chance +
                               "\n" + speed + "\n"),
              "");

    // The table has 30 rows however many levels the sheet gives.
    ASSERT_EQ(table.KnightStatDatas.size(), 30u);
    const CharacterStatData& first = table.KnightStatDatas[0];
    // The name is made from the level number; neither the old name nor the sheet's "LV 1" is used.
    EXPECT_EQ(first.LevelName, "LV - 1");
    EXPECT_EQ(first.Health, 101);
    EXPECT_FLOAT_EQ(first.Defense, 1.5f);
    EXPECT_FLOAT_EQ(first.CriticalHitChance, 0.25f);
    EXPECT_FLOAT_EQ(first.AttackSpeed, 1);
    EXPECT_EQ(first.StatusResistance, 4);  // kept: no sheet carries it
    EXPECT_EQ(first.AttackPower, 0);       // no line for it
    EXPECT_EQ(table.KnightStatDatas[11].Health, 112);
    const CharacterStatData& thirteenth = table.KnightStatDatas[12];
    EXPECT_EQ(thirteenth.LevelName, "LV - 13");
    // Level 13 has no column in the sheet and had no old row, so there is nothing to fill or carry
    // over.
    EXPECT_EQ(std::tie(thirteenth.Health, thirteenth.StatusResistance), std::make_tuple(0, 0));
    EXPECT_EQ(table.KnightStatDatas[29].LevelName, "LV - 30");

    // A header of three cells reads no values.
    EXPECT_EQ(Parse(table, "KnightData\n\tStat\tCode\n\tHealth\t100\n"), "");
    // The 101 from the earlier import is gone: stats are built anew by each accepted sheet, not
    // patched over the old ones.
    EXPECT_EQ(table.KnightStatDatas[0].Health, 0);
}

TEST_F(SheetParserTest, HeroTypesReplaceTheListAndKeepTheirSkills) {
    GSSO_CharacterData table;
    // The skill list has no column in this sheet and must be carried over by the hero type's ID.
    table.CharacterTypeDatas = {{.ID = 1001, .TypeName = "old", .ActiveSkillID = {101, 102}}};
    EXPECT_EQ(Parse(table, "CharacterType\n\tID\tName\n\t1001\tKnight\n\t1002\tArcher\n"), "");
    ASSERT_EQ(table.CharacterTypeDatas.size(), 2u);
    EXPECT_EQ(table.CharacterTypeDatas[0].TypeName, "Knight");
    EXPECT_EQ(table.CharacterTypeDatas[0].ActiveSkillID, (std::vector<int>{101, 102}));
    EXPECT_EQ(table.CharacterTypeDatas[1].TypeName, "Archer");
    EXPECT_TRUE(table.CharacterTypeDatas[1].ActiveSkillID.empty());

    // An unknown title is no error; the list simply stays as it was.
    EXPECT_EQ(Parse(table, "Unknown\n\tID\tName\n\t5\tNobody\n"), "");
    EXPECT_EQ(table.CharacterTypeDatas.size(), 2u);
}

TEST_F(SheetParserTest, SkillsReadTheirColumnsKeepTheirStatsAndRefuseASecondSkillOfTheSameType) {
    GSSO_SkillData table;
    table.skillDataList = {
        {.IconSprite = "Sprites/icon", .ID = 101, .CharacterType = 1001, .CooldownTime = 6, .Stats = {{.Damage = 35}}}};
    const std::string header = "SkillTable\n\tID\tType\tKind\tName\tCooldown\tDescription\tMaxLv\n";
    // The column headed Type holds the hero type and Kind holds the skill type. Guard's empty
    // cooldown cell passes because that column is not parsed.
    EXPECT_EQ(Parse(table, header + "\t101\t1001\t0\tSting\t99\tStab.\t3\n\t201\t1001\t1\tGuard\t\tHold.\t1\n"), "");
    ASSERT_EQ(table.skillDataList.size(), 2u);
    const SkillData& sting = table.skillDataList[0];
    EXPECT_EQ(sting.SkillName, "Sting");
    EXPECT_EQ(sting.Description, "Stab.");
    EXPECT_EQ(sting.MaxLv, 3);
    EXPECT_EQ(sting.IconSprite, "Sprites/icon");
    EXPECT_EQ(sting.CooldownTime, 6);  // the sheet's cooldown column is not read
    // The stats have no column either and come from the old skill with the same ID and hero type.
    ASSERT_EQ(sting.Stats.size(), 1u);
    EXPECT_EQ(table.skillDataList[1].SkillType, 1);
    EXPECT_TRUE(table.skillDataList[1].Stats.empty());
    EXPECT_EQ(table.skillDataByCharacterType.at(1001).at(201).SkillName, "Guard");

    EXPECT_EQ(Parse(table, header + "\t5\t1\t0\tA\t\t\t1\n\t6\t1\t0\tB\t\t\t1\n\t5\t1\t0\tC\t\t\t1\n"),
              "line 5, column B (ID): a second skill 5 for hero type 1");
    EXPECT_EQ(table.skillDataList.size(), 2u);  // unchanged
    // The same ID for another hero type is another skill.
    EXPECT_EQ(Parse(table, header + "\t5\t1\t0\tA\t\t\t1\n\t5\t2\t0\tB\t\t\t1\n"), "");
    // Hero types 1 and 2. Type 1001 from the first import is gone, so the map is rebuilt along
    // with the list; otherwise there would be three.
    EXPECT_EQ(table.skillDataByCharacterType.size(), 2u);
}

TEST_F(SheetParserTest, TheMonsterTableKeepsTheMemberOrderOfItsJson) {
    GSSO_MonsterData table;
    // The sheet text plays no part here. What fails is the table's own JSON text, which is still
    // empty.
    EXPECT_EQ(Parse(table, "ignored"), "no monster JSON");
    EXPECT_TRUE(log().Contains("Error Json 파일 없음"));

    // Builds a row with the full set of fields, so that the order of the rows is the only thing
    // under test.
    auto row = [](int id, const char* name) {
        return "{\"이름\": \"" + std::string(name) + "\", \"ID\": " + std::to_string(id) +
               ", \"타입KR\": \"k\", \"Type\": 1, \"레벨\": \"1\", \"난이도\": \"\", \"등장스테이지\": \"\", "
               "\"공격타입\": \"\", \"체력\": 1, \"공격력\": 1, \"방어력\": 0, \"이동속도\": 1, \"공격속도\": 1, "
               "\"치명타확률\": 0, \"치명타데미지\": 0, \"스킬쿨타임\": 0, \"데미지저항력\": 0}";
    };
    // The keys are deliberately out of alphabetical order: a sorting map would yield Alpha, Mid,
    // Zeta and the IDs 1, 2, 3 instead of 3, 1, 2.
    table.monsterDataJson =
        "{\"Zeta\": " + row(3, "z") + ", \"Alpha\": " + row(1, "a") + ", \"Mid\": " + row(2, "m") + "}";
    EXPECT_EQ(Parse(table, ""), "");
    std::vector<int> ids;
    for (const MonsterData& monster : table.MonsterDatas) ids.push_back(monster.ID);
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
    // Writing the table back must give the same order, which also requires a JSON type that keeps
    // its members in insertion order.
    const TableFile::Json written = table.ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));

    // An import is stricter than loading a file: a text where the ID should be refuses the whole
    // JSON instead of leaving a default.
    table.monsterDataJson = "{\"Zeta\": {\"ID\": \"three\"}}";
    EXPECT_NE(Parse(table, ""), "");
    EXPECT_EQ(table.MonsterDatas.size(), 3u);  // unchanged
}

TEST_F(SheetParserTest, TheSettingsImportNothingAndSayTheyWereAnswered) {
    GSSO_GameData table;
    // Differs from the sheet's 99, so an import that did write the value would be noticed.
    table.MaxEnergy = 30;
    table.ParserSheetNameAction("Settings");
    EXPECT_EQ(Parse(table, "GameData\n\tMaxEnergy\n\t99\n"), "");
    EXPECT_EQ(table.MaxEnergy, 30);
    EXPECT_TRUE(log().Contains("응답!!"));

    GSSO_StageData stages;
    stages.ParserSheetNameAction("RoomSheetName");
    EXPECT_TRUE(log().Contains("RoomSheetName"));
}

// A sheet the import cannot read stops it with the line and the column, and leaves the table
// as it was; a sheet ending in a line break is whole.
TEST_F(SheetParserTest, ABadSheetNamesItsLineAndColumnAndChangesNothing) {
    struct Case {
        std::string sheet;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"RoomTable\n\tID\tName\tType\tPath\n\t11\tA\tDefault\tp\n\t12\tB\tDefault\n", "line 4: 4 cells, 5 expected"},
        {"RoomTable\n\tID\tName\tType\tPath\n\t11\tA\tDefault\tp\n\n", "line 4: 1 cell, 5 expected"},
        {"RoomTable\n\tID\tName\tType\tPath\n\t1x\tA\tDefault\tp\n",
         "line 3, column B (ID): expected a whole number, found \"1x\""},
        {"RoomTable\n\tID\tName\tType\tPath\n\t11\tA\tBossy\tp\n",
         "line 3, column D (roomType): \"Bossy\" is not one of Default, Obstacle, BasicMonster, EliteMonster, "
         "BosstMonster, Recovery, Hidden, Shop"},
        {"StageTable\n\tID\tName\tType\tGroup\n\t7\tSeven\tDefault\t3\r\n",
         "line 3, column E (roomGroup): expected a whole number, found \"3\\r\""},
        {"RoomGroupTable\n\tID\tA\tB\n\t1\t11\t12\n",
         "line 4: the sheet ends before the ID of group 2 of 2 (the IDs go "
         "down column B, one line per group)"},
        {"RoomGroupTable\n\tID\tA\n\t1\t11\t12\n", "line 3, column D: a room beyond the last group's column"},
        {"RoomGroupTable\n\tID\tA\n\t1\t11\n\t\tnone\n", "line 4, column C (A): expected a room ID, found \"none\""},
    };
    for (const Case& c : cases) {
        GSSO_StageData table;
        // Existing rows are needed to see that a failed import neither clears nor partly replaces
        // a list.
        table.roomDataList = {{.ID = 1}};
        table.roomGroupDataList = {{.ID = 9}};
        EXPECT_EQ(Parse(table, c.sheet), c.problem) << c.sheet;
        EXPECT_EQ(RoomIDs(table), std::vector<int>{1}) << c.sheet;
        ASSERT_EQ(table.roomGroupDataList.size(), 1u);
        EXPECT_EQ(table.roomGroupDataList[0].ID, 9);
    }

    GSSO_CharacterData heroes;
    // Level 1 stands in column D, so level 2 is column E. Health takes whole numbers, and 1.5 is
    // refused instead of being rounded.
    std::string problem = Parse(heroes, "KnightData\n\tStat\tCode\tLV 1\tLV 2\n\tHealth\t100\t10\t1.5\n");
    EXPECT_EQ(problem, "line 3, column E (level 2): expected a whole number, found \"1.5\"");
    // The good value for level 1 was read before the error, yet nothing of it reaches the table.
    EXPECT_TRUE(heroes.KnightStatDatas.empty());
    problem = Parse(heroes, "KnightData\n\tStat\tCode\tLV 1\tLV 2\n\tHealth\t100\t10\n");
    EXPECT_EQ(problem, "line 3: 4 cells, 5 expected");
    std::string levels = "KnightData\n\tStat\tCode";
    // One level too many. With level 1 in D, the fourth column, level 31 is the 34th, which is AH.
    for (int level = 1; level <= 31; ++level) levels += "\tLV " + std::to_string(level);
    EXPECT_EQ(Parse(heroes, levels + "\n"), "line 2, column AH: a level column beyond level 30, the last the table holds");

    GSSO_StageData whole;
    EXPECT_EQ(Parse(whole, "RoomTable\n\tID\tName\tType\tPath\n\t11\tA\tDefault\tp\n"), "");
    EXPECT_EQ(RoomIDs(whole), std::vector<int>{11});
}

// A handler tied to the address of the table it was made in would, after a copy, write into the
// original. Both ways of copying are covered: construction first, then assignment.
TEST_F(SheetParserTest, TheHandlersOfACopyParseIntoTheCopy) {
    GSSO_StageData original;
    GSSO_StageData copy = original;
    EXPECT_EQ(Parse(copy, "RoomTable\n\tID\tName\tType\tPath\n\t11\tA\tDefault\tp\n"), "");
    EXPECT_EQ(RoomIDs(copy), std::vector<int>{11});
    EXPECT_TRUE(original.roomDataList.empty());
    original = copy;
    EXPECT_EQ(Parse(original, "RoomTable\n\tID\tName\tType\tPath\n\t12\tB\tDefault\tp\n"), "");
    EXPECT_EQ(RoomIDs(original), std::vector<int>{12});
    // Parsing into the assigned table must not reach back into the one it was assigned from.
    EXPECT_EQ(RoomIDs(copy), std::vector<int>{11});
}

}  // namespace
