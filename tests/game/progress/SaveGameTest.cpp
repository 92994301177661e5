/*
 * Checks that progress survives saving and loading, including damaged, missing or unwritable
 * files. SaveGame turns the previous save into the backup beside it, and LoadGame takes what it
 * can from the main file, then from the backup, then from the first-run values. Files that cannot
 * be read in full are renamed out of the way with their bytes unchanged. FitToTables is a second
 * step after loading, for values of the right type that are out of range. The tests look at the
 * files on disk and at the captured log as well as at the loaded record.
 */
#include "engine/Engine.h"
#include "game/progress/GameManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Compared byte for byte with the saved file, so key order, spelling and the lack of spaces all
// count. Adding a field to the save or changing a default means changing this text too.
constexpr const char* FirstRunText =
    R"({"SelectJobType":1001,"CharacterLevel":1,"Chapter":1,"BestEpisode":0,"BestStage":[0,0,0,0,0,0,0,0,0,0,0],)"
    R"("Gold":0,"Gem":0,"Energy":30,"PowerPoint":0,"GoldAdWatchCount":0,"TutorialReward":false,"BGMSound":true,)"
    R"("EffectSound":true,"VibrationSetting":true,"FirstConnection":false,"Stat":{},"EquippedSkills":[0,0,0,0],)"
    R"("LearnedSkillIDs":[],"PurchasedProducts":[],"Achieve":{"OpenJarsCount":0,"OpenTreasureCount":0,"GoldTotal":0,)"
    R"("KillSlimeCount":0,"kIllMushroomCount":0,"KillWolfCount":0,"KillOgreCount":0}})";

fs::path MakeTemporaryDirectory() {
    // mkdtemp overwrites the six X characters in place with a unique ending, so the pattern has to
    // be a writable string, and that same string then holds the final path.
    std::string pattern = (fs::temp_directory_path() / "gatebound-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    return pattern;
}

std::string ReadText(const fs::path& file) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the caller goes on.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A record far from the first-run values in every field.
PlayerData PlayedRecord() {
    PlayerData data;
    data.SelectJobType = 1002;
    data.CharacterLevel = 7;
    data.Chapter = 2;
    data.BestEpisode = 3;
    data.BestStage = {5, 5, 4, 2, 0, 0, 0, 0, 0, 0, 0};
    data.Gold = 12345;
    data.Gem = 40;
    data.Energy = 12;
    data.PowerPoint = 310;
    data.GoldAdWatchCount = 2;
    data.TutorialReward = true;
    data.BGMSound = false;
    data.EffectSound = false;
    data.VibrationSetting = false;
    data.FirstConnection = true;
    data.EquippedSkills = {101, 0, 205, 0};
    data.LearnedSkillIDs = {101, 205, 310};
    // One product has a name outside ASCII, so the round trip covers UTF-8 text as well.
    data.PurchasedProducts = {"remove_ads", "상점_패키지"};
    // Seven different numbers, so two counters swapped between writing and reading would be
    // noticed.
    data.Achieve = {1, 2, 3, 4, 5, 6, 7};
    return data;
}

// Gives each test its own folder, engine and game. The members are built in declaration order: the
// folder comes first because both paths and the engine's data directory are made from it. The
// constructor body then turns on log capture and points the game at the folder before a test can
// load or save.
class SaveGameTest : public testing::Test {
protected:
    SaveGameTest() {
        engine.logger().SetCapture(true);
        game.SetSavePath(savePath);
    }
    // Runs before the members are destroyed, so the folder goes while the engine and the game
    // still exist.
    ~SaveGameTest() override { fs::remove_all(directory); }

    bool LoggedInRed(const std::string& text) {
        for (const std::string& line : engine.logger().captured()) {
            // Both conditions must hold for the same line: the text written in another colour does
            // not count as an error.
            if (line.starts_with("<color=red>") && line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    fs::path directory = MakeTemporaryDirectory();
    fs::path savePath = directory / "SaveData.json";
    fs::path backupPath = directory / "SaveData.json.bak";
    engine::Engine engine{
        {.contentRoot = GATEBOUND_CONTENT_DIR, .dataDirectory = directory, .seed = 1, .terminalLog = false}};
    GameManager game;
};

TEST_F(SaveGameTest, FirstRunWritesTheDefaults) {
    // False means that no complete save was read. With neither file present that is an ordinary
    // first start, which is why the log has to stay empty.
    EXPECT_FALSE(game.LoadGame());
    game.SaveGame();
    EXPECT_EQ(ReadText(savePath), FirstRunText);
    EXPECT_TRUE(engine.logger().captured().empty());
}

TEST_F(SaveGameTest, RoundTripKeepsEveryFieldAndTheBytes) {
    game.SaveData() = PlayedRecord();
    game.SaveGame();
    const std::string firstText = ReadText(savePath);

    GameManager reloaded;
    reloaded.SetSavePath(savePath);
    ASSERT_TRUE(reloaded.LoadGame());
    EXPECT_EQ(reloaded.SaveData(), PlayedRecord());
    reloaded.SaveGame();
    EXPECT_EQ(ReadText(savePath), firstText);
    // The backup appears with the second save, which moves the first file there. Its bytes are
    // therefore those of the first save, and the main file matches them because nothing changed in
    // between.
    EXPECT_EQ(ReadText(backupPath), firstText);
    EXPECT_TRUE(engine.logger().captured().empty());
}

TEST_F(SaveGameTest, WrongTypedValueIsLoggedAndDefaulted) {
    WriteText(savePath, R"({"Energy":"full","Gold":9})");
    // The result is false as soon as one key could not be read, although the readable Gold is
    // still taken. There is no backup here, so Energy falls back to its first-run value of 30.
    EXPECT_FALSE(game.LoadGame());
    EXPECT_EQ(game.Energy(), 30);
    EXPECT_EQ(game.Gold(), 9);
    EXPECT_TRUE(LoggedInRed(savePath.string() + ": \"Energy\" is \"full\"; kept 30"));
}

// What the main file cannot give is the backup's; the file as it was is kept aside, and the
// next save leaves the good backup as it is.
TEST_F(SaveGameTest, AKeyThatCannotBeReadIsTheBackupsAndTheBackupSurvivesTheNextSave) {
    PlayerData played = PlayedRecord();
    const std::string backupText = played.ToJson().dump();
    WriteText(backupPath, backupText);
    nlohmann::ordered_json damaged = played.ToJson();
    // Three kinds of damage: text in place of a number, an object in place of a list, and one bad
    // element inside a good list. For the last, only element 1 is replaced, so 101, "x", 310
    // becomes 101, 205, 310.
    damaged["Gold"] = "12345";
    damaged["BestStage"] = nlohmann::ordered_json::object();
    damaged["LearnedSkillIDs"] = {101, "x", 310};
    damaged["Gem"] = 41;  // newer than the backup
    WriteText(savePath, damaged.dump());

    EXPECT_FALSE(game.LoadGame());
    // Gem was readable in the main file, so its 41 wins over the backup's 40; the backup fills in
    // just what was damaged.
    played.Gem = 41;
    EXPECT_EQ(game.SaveData(), played);
    EXPECT_TRUE(LoggedInRed(savePath.string() + ": \"Gold\" is \"12345\"; took the backup's 12345"));
    EXPECT_TRUE(LoggedInRed(savePath.string() + ": \"BestStage\" is {}; took the backup's [5,5,4,2,0,0,0,0,0,0,0]"));
    EXPECT_TRUE(LoggedInRed(savePath.string() + ": \"LearnedSkillIDs[1]\" is \"x\"; took the backup's 205"));
    EXPECT_FALSE(fs::exists(savePath)) << "kept aside as it was";

    // Loading moved the damaged file away, so this save finds no previous main file to turn into a
    // backup, and the good backup keeps its bytes.
    game.SaveGame();
    EXPECT_EQ(ReadText(backupPath), backupText);
    GameManager reloaded;
    reloaded.SetSavePath(savePath);
    EXPECT_TRUE(reloaded.LoadGame());
    EXPECT_EQ(reloaded.SaveData(), played);
}

TEST_F(SaveGameTest, LoadedValuesTheTablesCannotUseAreMendedOnceTheTablesAreThere) {
    PlayerData backup;
    backup.CharacterLevel = 6;
    WriteText(backupPath, backup.ToJson().dump());
    WriteText(savePath, R"({"CharacterLevel":0,"SelectJobType":99999,"Gold":-7,"EquippedSkills":[-1,0,0,0]})");
    // True this time: the values have the right JSON types, and their ranges are not judged until
    // FitToTables runs.
    EXPECT_TRUE(game.LoadGame());
    game.FitToTables();
    // The expected record is the first-run one with level 6. The job, the gold and the level come
    // from the backup, where only the level differs from the defaults, and the skill of -1 ends up
    // as an empty slot, 0.
    PlayerData expected;
    expected.CharacterLevel = 6;
    EXPECT_EQ(game.SaveData(), expected);
    EXPECT_TRUE(LoggedInRed(savePath.string() + ": \"SelectJobType\" is 99999; took the backup's 1001"));
    EXPECT_TRUE(LoggedInRed(savePath.string() + ": \"CharacterLevel\" is 0; took the backup's 6"));
    EXPECT_TRUE(LoggedInRed(savePath.string() + ": \"Gold\" is -7; took the backup's 0"));
}

TEST_F(SaveGameTest, FailedWriteReachesTheTerminalAndCountsNotThrown) {
    // A regular file stands where the save path needs a folder, so the write fails whatever
    // permissions the test runs with.
    WriteText(directory / "file", "");
    game.SetSavePath(directory / "file" / "SaveData.json");
    // The engine was built with terminalLog off, so the message must reach stderr by another way
    // than the ordinary log output. Capturing has to begin before the save.
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(game.SaveGame());
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(LoggedInRed("Game not saved to " + game.SavePath().string()));
    EXPECT_NE(terminal.find("Game not saved to " + game.SavePath().string()), std::string::npos) << terminal;
    EXPECT_EQ(game.SaveFailures(), 1);
}

TEST_F(SaveGameTest, AFolderInTheBackupsPlaceStillLetsTheProgressIn) {
    game.SaveGame();
    // A folder that has something in it can neither be replaced by renaming a file over it nor be
    // taken away by a plain remove.
    fs::create_directories(backupPath / "inside");
    game.SetGold(500);
    testing::internal::CaptureStderr();
    game.SaveGame();
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("Game saved to " + savePath.string() + ", but the previous file could not be kept"),
              std::string::npos)
        << terminal;
    // Losing the backup is reported but is not a failed save, because the new progress did get
    // written.
    EXPECT_EQ(game.SaveFailures(), 0);
    EXPECT_NE(ReadText(savePath).find("\"Gold\":500"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(directory)) {
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
    }

    // At the next start the folder is set aside, and saving keeps a backup again.
    GameManager next;
    next.SetSavePath(savePath);
    EXPECT_TRUE(next.LoadGame());
    EXPECT_TRUE(LoggedInRed(backupPath.string() + ": not a regular file; kept as"));
    next.SaveGame();
    // The main file already held 500 gold when this save began, so 500 in the backup shows that
    // the file was moved there.
    EXPECT_NE(ReadText(backupPath).find("\"Gold\":500"), std::string::npos);
}

// One case of a start with the two files in a given condition. A nonzero expectedGold also means
// that the backup is usable, and the test relies on this to decide which files must have been set
// aside.
struct Recovery {
    const char* name;
    std::optional<std::string> main;  // nullopt: no file
    std::optional<std::string> backup;
    int expectedGold;  // 0: the first-run values
};

class SaveRecoveryTest : public SaveGameTest, public testing::WithParamInterface<Recovery> {};

TEST_P(SaveRecoveryTest, UnusableSaveFallsBackWithoutLosingBytes) {
    const Recovery& r = GetParam();
    if (r.main) WriteText(savePath, *r.main);
    if (r.backup) WriteText(backupPath, *r.backup);

    // False even when the backup loads well, since the main file did not supply the record.
    EXPECT_FALSE(game.LoadGame());
    PlayerData expected;
    // The usable backups contain nothing but Gold, so the other fields must have their first-run
    // values.
    expected.Gold = r.expectedGold;
    EXPECT_EQ(game.SaveData(), expected);
    EXPECT_FALSE(fs::exists(savePath));
    if (r.expectedGold) {
        EXPECT_EQ(ReadText(backupPath), *r.backup);
        EXPECT_TRUE(LoggedInRed("loaded the backup " + backupPath.string()));
    }

    // Whatever could not be read is kept aside with its bytes, the main file and the backup alike.
    const auto setAside = [&](const std::string& name) {
        // The name is matched together with ".unreadable-", so files set aside for SaveData.json
        // are not mixed up with those for SaveData.json.bak, whose names begin the same way.
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(directory))
            if (entry.path().filename().string().starts_with(name + ".unreadable-")) files.push_back(entry.path());
        return files;
    };
    const auto mainAside = setAside("SaveData.json");
    ASSERT_EQ(mainAside.size(), r.main ? 1u : 0u);
    if (r.main) {
        EXPECT_EQ(ReadText(mainAside[0]), *r.main);
        EXPECT_TRUE(LoggedInRed("kept as " + mainAside[0].string()));
    }
    const auto backupAside = setAside("SaveData.json.bak");
    // A backup that was loaded stays in its place; one is set aside only if it was there and could
    // not be used.
    ASSERT_EQ(backupAside.size(), r.backup && !r.expectedGold ? 1u : 0u);
    if (!backupAside.empty()) {
        EXPECT_EQ(ReadText(backupAside[0]), *r.backup);
    }
}

// The last argument makes each case's name part of its test name, so the names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, SaveRecoveryTest,
                         testing::Values(Recovery{"GarbageNoBackup", "{\"Gold\":12", std::nullopt, 0},
                                         Recovery{"NotAnObjectWithBackup", "[1,2,3]", R"({"Gold":77})", 77},
                                         Recovery{"EmptyWithGarbageBackup", "", "oops", 0},
                                         Recovery{"MissingWithBackup", std::nullopt, R"({"Gold":77})", 77}),
                         [](const testing::TestParamInfo<Recovery>& param) { return param.param.name; });

}  // namespace
