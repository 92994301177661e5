/*
 * Exercises the path from JSON table files through a scene's database object to the loaded tables,
 * and checks both the stored values and the reports in the log. The first two tests use the game's
 * own content. The fixture-based ones write a scene naming six table files, then their own broken
 * tables, and only then start the scene, because loading happens as the scene comes up. A bad
 * value costs as little as possible: its field or entry is dropped while its neighbours still
 * load. The last test checks the percentage arithmetic alone.
 */
#include "../GameTest.h"

#include "game/core/Percent.h"
#include "game/data/Database.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

using Json = nlohmann::ordered_json;

TEST_F(GameTest, TheDatabaseIsTheSceneObjectAtDatabaseAndGoesWithItsScene) {
    StartIn("EmptyScene");
    // A weak reference can still be asked after its object is destroyed, which the check after the
    // scene change relies on; a raw pointer would dangle there.
    const engine::Weak<Database> first = Database::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(&first->gameObject(), world().Find("@Database"));
    // Finding a room shows that the scene's database has already loaded its tables, not merely
    // that the object exists.
    EXPECT_NE(first->StageData.FindRoom(1009), nullptr);

    Managers::Scene().ChangeScene(EnumTypes::SceneType::LobbyScene);
    // The scene change is carried out while frames run, so the checks on the old and new databases
    // come after them.
    RunFrames(2);
    EXPECT_FALSE(first);  // it went with the title scene
    // Exactly one proves two things: the old object is gone, and the lobby scene brought its own.
    EXPECT_EQ(CountNamed("@Database"), 1);
    Database* second = Database::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&second->gameObject(), world().Find("@Database"));
}

TEST_F(GameTest, WithoutADatabaseInstanceMakesOneThatLoadsTheGamesTablesAndSetsTheFrameRate) {
    // Starting from -1 means the 60 checked below can only have been set while the database was
    // being made.
    game().clock().targetFrameRate = -1;
    Database* made = Database::Instance();
    ASSERT_NE(made, nullptr);
    // The name has no "@", which tells a database made on demand from one placed in a scene.
    EXPECT_EQ(made->gameObject().name, "Database");
    EXPECT_EQ(game().clock().targetFrameRate, 60);
    EXPECT_EQ(made->CharacterData.KnightStatDatas.size(), 30u);
    // A second call must find the object made by the first; otherwise each caller would load the
    // tables again and hold a different copy.
    EXPECT_EQ(Database::Instance(), made);
}

// A database whose template names fixture tables, some of them broken.
class BadTablesTest : public GameFixtureTest {
protected:
    // The scene names six tables, but a test writes just those it cares about. A table left
    // unwritten is reported as a missing file and does not stop the load.
    void SetUp() override {
        GameFixtureTest::SetUp();
        WriteContent("Scenes/Tables.json", R"({"objects": [{"name": "@Database", "components": [{"type": "Database",
            "GameData": "Data/GameData", "StageData": "Data/StageData", "CharacterData": "Data/CharacterData",
            "MonsterData": "Data/MonsterData", "SkillData": "Data/SkillData", "AttackDatas": "Data/AttackData"}]}]})");
    }
    // Call this after writing the tables, since starting the scene is what reads them. The
    // returned reference points into the running scene and is valid only as long as that scene's
    // database lives.
    Database& Load() {
        StartIn("Tables");
        Database* database = Database::Instance();
        EXPECT_NE(database, nullptr);
        return *database;
    }
    // Builds the full path in the form the reports print, so that an expected message also pins
    // down which file it blames.
    std::string File(std::string_view name) const { return (contentDir() / "Data" / name).string(); }
};

TEST_F(BadTablesTest, EachProblemIsReportedWithFileAndFieldAndTheRestStillLoads) {
    // Each fault sits beside good data, so the test can tell a skipped value from a skipped row: a
    // string and a fraction among stage IDs, a text group number, a missing field, an unknown
    // field and a direction outside the enum. The first camera boundary has two numbers instead of
    // three, which is accepted.
    WriteContent("Data/StageData.json", R"({
        "epsodieDataList": [{"epsodieName": "에피소드-1", "stageIDs": [1, "two", 3.5, 4]}],
        "stageDataList": [{"ID": 1, "stageName": "A", "stageType": "Default", "roomGroup": "ten", "powerPoint": 4},
                          {"ID": 2, "stageName": "B", "stageType": "Default", "roomGroup": 10}],
        "roomGroupDataList": [{"groupName": "G", "ID": 10, "roomList": [1001], "rooms": []}],
        "roomDataList": [{"ID": 1001, "roomName": "R", "direction": "Up", "roomType": "Obstacle", "resourcePath": "",
                          "minCameraBoundary": [4.5, 8], "maxCameraBoundary": [27.5, 10, 0]}]})");
    // The stray ")" is the 18th character of the line, which is the column the report must give.
    WriteContent("Data/GameData.json", R"({"ADStage": [5], )");
    // The level is the number 1 where the table wants a string; the row's health of 30 must still
    // arrive.
    WriteContent("Data/MonsterData.json", R"({"Slime": {"이름": "슬라임", "ID": 101, "타입KR": "슬라임", "Type": 1,
        "레벨": 1, "난이도": "", "등장스테이지": "", "공격타입": "", "체력": 30, "공격력": 8, "방어력": 0, "이동속도": 1,
        "공격속도": 1, "치명타확률": 0, "치명타데미지": 150, "스킬쿨타임": 2, "데미지저항력": 0}})");
    // Attack names are keys that must match the enum, so the unknown one is reported by its own
    // path and gets no entry.
    WriteContent("Data/AttackData.json", R"({"AttackColliders": {
        "GroundAttack": {"ColliderOffset": [0.75, 0.75, 0], "ColliderSize": [1.5, 1.3, 0]},
        "KickAttack": {"ColliderOffset": [0, 0, 0], "ColliderSize": [1, 1, 0]}}})");
    const Database& database = Load();

    const std::string stages = File("StageData.json");
    // Paths in the reports count list positions from 0, so 'stageDataList[1]' is the stage with ID
    // 2.
    for (const std::string& report : {
             stages + ": field 'epsodieDataList[0].stageIDs[1]': expected a whole number, found a string",
             stages + ": field 'epsodieDataList[0].stageIDs[2]': expected a whole number, found 3.5",
             stages + ": field 'stageDataList[0].roomGroup': expected a whole number, found a string",
             stages + ": field 'stageDataList[1].powerPoint': missing",
             stages + ": field 'roomGroupDataList[0].rooms': unknown field",
             stages + ": field 'roomDataList[0].direction': \"Up\" is not one of Left, Right",
             File("GameData.json") + ": not valid JSON: parse error at line 1, column 18",
             File("CharacterData.json") + ": no such table file",
             File("MonsterData.json") + ": field 'Slime.레벨': expected a string, found 1",
             File("AttackData.json") +
                 ": field 'AttackColliders.KickAttack': \"KickAttack\" is not one of GroundAttack, JumpAttack",
         })
        EXPECT_TRUE(log().Contains(report)) << report;

    const GSSO_StageData& stage = database.StageData;
    // Bad elements become 0 in place instead of being removed, so the good IDs keep their
    // positions: 1, "two", 3.5, 4 loads as 1, 0, 0, 4.
    EXPECT_EQ(stage.epsodieDataList.at(0).stageIDs, (std::vector<int>{1, 0, 0, 4}));
    ASSERT_NE(stage.FindStage(1), nullptr);
    EXPECT_EQ(stage.FindStage(1)->roomGroup, 0);
    // This field comes after the bad group number in the same row, so reading went on past the
    // error.
    EXPECT_EQ(stage.FindStage(1)->powerPoint, 4);
    EXPECT_EQ(stage.FindStage(2)->roomGroup, 10);
    EXPECT_EQ(stage.FindRoomGroup(10)->roomList, std::vector<int>{1001});
    const RoomData* room = stage.FindRoom(1001);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->direction, EnumTypes::Direction::Right);  // the default stays
    EXPECT_EQ(room->roomType, EnumTypes::RoomType::Obstacle);
    // With two numbers given, x and y are filled and z stays 0.
    EXPECT_EQ(room->minCameraBoundary, (engine::Vec3{4.5f, 8, 0}));
    EXPECT_EQ(database.MonsterData.MonsterDatas.at(0).Health, 30);
    EXPECT_NE(database.AttackDatas.FindAttack(EnumTypes::AttackMotionTypes::GroundAttack), nullptr);
    EXPECT_EQ(database.AttackDatas.AttackColliders.size(), 1u);
    // The file does not exist, so the list stays empty instead of holding thirty blank levels.
    EXPECT_TRUE(database.CharacterData.KnightStatDatas.empty());
}

TEST_F(BadTablesTest, ASecondSkillWithTheSameHeroTypeAndIDIsReportedAndTheFirstKept) {
    // The two rows differ only in name, so the name found afterwards tells which one was kept.
    WriteContent("Data/SkillData.json", R"({"SkillTypeFrameSprite": [], "skillDataList": [
        {"IconSprite": "", "SkillName": "First", "ID": 101, "CharacterType": 1001, "SkillType": 0, "CooldownTime": 6,
         "Description": "", "MaxLv": 0, "Stats": []},
        {"IconSprite": "", "SkillName": "Second", "ID": 101, "CharacterType": 1001, "SkillType": 0, "CooldownTime": 6,
         "Description": "", "MaxLv": 0, "Stats": []}]})");
    const Database& database = Load();
    // The report points at the later row, index 1, since the first is the one that stays.
    EXPECT_TRUE(log().Contains(File("SkillData.json") +
                               ": field 'skillDataList[1]': a second skill 101 for hero type 1001"));
    // Skills can be reached through the map by hero type and through the list by ID; both have to
    // agree on the first.
    EXPECT_EQ(database.SkillData.skillDataByCharacterType.at(1001).at(101).SkillName, "First");
    EXPECT_EQ(database.SkillData.FindSkill(101)->SkillName, "First");
}

TEST_F(BadTablesTest, NumbersTheGameCannotComputeWithAreRefusedAndTheirFieldsKeepTheirDefaults) {
    // Starting from the game's real settings keeps the remaining fields valid, so the changed ones
    // are tested in an otherwise complete file.
    Json settings = Json::parse(enginetest::ReadFile(std::filesystem::path(GATEBOUND_CONTENT_DIR) / "Data/GameData.json"));
    settings["healingHpAmountPercent"] = 2147483647;
    // One past the top of the range, which fixes 100 as the last percentage accepted.
    settings["healingPlayeBelowHpPercent"] = 101;
    settings["RequiredRecoveryGold"] = 2147483647;
    settings["TreasureBoxGold"] = -1;
    // This is the largest signed 64-bit number. Cut down to a 32-bit int it would become -1, so
    // the range has to be checked on the full value, and the report must print it whole.
    settings["UpgradeCosts"][0]["Gold"] = 9223372036854775807LL;
    WriteContent("Data/GameData.json", settings.dump());
    WriteContent("Data/CharacterData.json", R"({"invincibleTime": 1e30, "CharacterTypeDatas": [],
        "KnightStatDatas": [{"LevelName": "LV - 1", "Health": 2147483647, "AttackPower": 10, "Defense": 250,
            "MovementSpeed": 4, "AttackSpeed": 1, "CriticalHitChance": 5, "CriticalHitDamage": 150, "StatusResistance": 0}]})");
    // 3e38 still fits in a float, whose limit is about 3.4e38, so it is the range check that
    // refuses it and not a failed conversion.
    WriteContent("Data/StageData.json", R"({"epsodieDataList": [], "stageDataList": [], "roomGroupDataList": [],
        "roomDataList": [{"ID": 1001, "roomName": "R", "direction": "Right", "roomType": "Default", "resourcePath": "",
                          "minCameraBoundary": [4.5, 8, 0], "maxCameraBoundary": [3e38, 8, 0]}]})");
    // A hit box of zero width is refused although 0 is a valid number elsewhere; the jump attack
    // beside it is sound and must survive.
    WriteContent("Data/AttackData.json", R"({"AttackColliders": {
        "GroundAttack": {"ColliderOffset": [0.75, 0.75, 0], "ColliderSize": [0, 1.3, 0]},
        "JumpAttack": {"ColliderOffset": [0.55, 0.7, 0], "ColliderSize": [1.7, 1.7, 0]}}})");
    const Database& database = Load();

    const std::string game = File("GameData.json"), hero = File("CharacterData.json");
    for (const std::string& report : {
             game + ": field 'healingHpAmountPercent': expected a whole number from 0 to 100, found 2147483647",
             game + ": field 'healingPlayeBelowHpPercent': expected a whole number from 0 to 100, found 101",
             game + ": field 'RequiredRecoveryGold': expected a whole number from 0 to 10000000, found 2147483647",
             game + ": field 'TreasureBoxGold': expected a whole number from 0 to 10000000, found -1",
             game + ": field 'UpgradeCosts[0].Gold': expected a whole number from 0 to 10000000, found 9223372036854775807",
             hero + ": field 'invincibleTime': expected a number from -1000000 to 1000000, found 1e+30",
             hero + ": field 'KnightStatDatas[0].Health': expected a whole number from 0 to 10000000, found 2147483647",
             hero + ": field 'KnightStatDatas[0].Defense': expected a number from 0 to 100, found 250",
             File("StageData.json") + ": field 'roomDataList[0].maxCameraBoundary': expected [x, y, z] of numbers from "
                                      "-1000000 to 1000000, found [3e+38,8,0]",
             File("AttackData.json") + ": field 'AttackColliders.GroundAttack.ColliderSize': a hit box must be wider "
                                       "and taller than 0",
         })
        EXPECT_TRUE(log().Contains(report)) << report;

    // Expected values are taken from a fresh object, so the test stays right if the defaults are
    // changed.
    const GSSO_GameData defaults;
    EXPECT_EQ(database.GameData.healingHpAmountPercent, defaults.healingHpAmountPercent);
    EXPECT_EQ(database.GameData.RequiredRecoveryGold, defaults.RequiredRecoveryGold);
    EXPECT_EQ(database.GameData.healingShowCount, settings["healingShowCount"].get<int>());  // the rest still loads
    // Only the refused health falls back to 0; the attack power of the same row is kept.
    EXPECT_EQ(database.CharacterData.KnightStatDatas.at(0).Health, 0);
    EXPECT_EQ(database.CharacterData.KnightStatDatas.at(0).AttackPower, 10);
    // One bad coordinate refuses the whole vector: y was a valid 8, yet it is 0 here as well.
    EXPECT_EQ(database.StageData.FindRoom(1001)->maxCameraBoundary, engine::Vec3{});
    // A bad size drops the entire attack, so a lookup gives null instead of a box with a default
    // size.
    EXPECT_EQ(database.AttackDatas.FindAttack(EnumTypes::AttackMotionTypes::GroundAttack), nullptr);
    EXPECT_NE(database.AttackDatas.FindAttack(EnumTypes::AttackMotionTypes::JumpAttack), nullptr);
}

// The result is the product divided by 100, rounded down and held to the int range. 30 and 99 give
// 2970 / 100, which is 29.
TEST(PercentOfTest, IsExactInWholeNumbersAndNeverOverflows) {
    EXPECT_EQ(PercentOf(30, 100), 30);
    EXPECT_EQ(PercentOf(30, 99), 29);
    // The product is far beyond a 32-bit int, so it has to be computed in a wider type although
    // the result fits.
    EXPECT_EQ(PercentOf(100, std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(PercentOf(50, std::numeric_limits<int>::max()), std::numeric_limits<int>::max() / 2);
    // Here even the quotient, about 4.6e16, is too large for an int, so the result stops at the
    // maximum.
    EXPECT_EQ(PercentOf(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

}  // namespace
