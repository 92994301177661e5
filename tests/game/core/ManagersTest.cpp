/*
 * Checks what the game sets up when a scene starts and what survives a change of scene: the
 * managers' root, the sound channels, the core objects and the save file. Tests on GameTest start
 * the named scenes directly, while SceneStartupTest writes small scenes and templates of its own
 * so that it can break them. Most steps depend on frames: a requested scene change is carried out
 * by a later frame, so the tests run frames between asking and checking.
 */
#include "../GameTest.h"

#include "game/core/BaseScene.h"
#include "game/core/Log.h"

#include <algorithm>

namespace {

class AnySceneTest : public GameTest, public ::testing::WithParamInterface<std::string> {};

// Runs once for each scene name listed below, because any of them may be the first scene and must
// bring up the same set of objects by itself. The counts are exactly 1, so a duplicate fails as
// well as a missing object.
TEST_P(AnySceneTest, CreatesTheRootTheSoundChannelsTheCoreObjectsAndTheSaveFile) {
    StartIn(GetParam());
    RunFrames(2);
    ASSERT_NE(Managers::Instance(), nullptr);
    EXPECT_EQ(CountNamed("@Managers"), 1);
    for (std::string_view channel : EnumTypes::kSoundNames) EXPECT_EQ(CountNamed(channel), 1) << channel;
    for (const char* core : {"@EventSystem", "@Database", "@InternetTime", "@SoundRoot"})
        EXPECT_EQ(CountNamed(core), 1) << core;
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "SaveData.json"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, AnySceneTest,
                         ::testing::Values("TitleScene", "LobbyScene", "MainMenuScene", "GameScene", "JumpMapScene"));

// The first check guards the precondition: with a root left alive by an earlier test, the calls
// would not have to stop. EXPECT_DEATH runs each call in a child process and matches its error
// output as a regular expression, hence the escaped parentheses.
TEST(ManagersDeathTest, AManagerAskedForBeforeTheRootExistsStopsTheProgramNamingIt) {
    ASSERT_EQ(Managers::Instance(), nullptr);
    EXPECT_DEATH(Managers::Game(), "Managers::Game\\(\\): there is no GameManager");
    EXPECT_DEATH(Managers::Sound(), "Managers::Sound\\(\\): there is no SoundManager");
}

TEST_F(GameTest, TheSavePathIsLoggedInWhiteBeforeTheFirstScreen) {
    StartIn("TitleScene");
    const auto& lines = log().captured();
    const std::string pathLine = Log::Format("세이브 경로 : " + (dataDir() / "SaveData.json").string(), Log::ColorType::White);
    const auto path = std::find(lines.begin(), lines.end(), pathLine);
    const auto screen = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.find("UI_TitleScene") != std::string::npos; });
    // The path line must be found before its position means anything; the log keeps its lines in
    // order, so a smaller iterator is an earlier line.
    ASSERT_NE(path, lines.end());
    EXPECT_LT(path, screen);
}

// The file holds a single field, so a save made during the run would write more than this and the
// text comparison would fail. Gold being 5 shows that the file was really read.
TEST_F(GameTest, ALaterRunLoadsTheFileAndLeavesItAlone) {
    const std::string saved = R"({"Gold":5})";
    enginetest::WriteFile(dataDir() / "SaveData.json", saved);
    StartIn("TitleScene");
    RunFrames(3);
    EXPECT_EQ(Managers::Game().Gold(), 5);
    EXPECT_EQ(enginetest::ReadFile(dataDir() / "SaveData.json"), saved);
}

TEST_F(GameTest, QuittingSavesEvenWhenNothingChanged) {
    StartIn("LobbyScene");
    RunFrames(2);
    // Starting has already made the file, so it is removed here; only a save during Shutdown can
    // bring it back.
    std::filesystem::remove(dataDir() / "SaveData.json");
    game().Shutdown();
    EXPECT_TRUE(log().Contains("Game session lasted: "));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "SaveData.json"));
}

TEST_F(GameTest, TheMainMenuSceneHandsOverToTheGameScene) {
    StartIn("MainMenuScene");
    RunFrame();
    EXPECT_EQ(game().sceneName(), "GameScene");
    EXPECT_EQ(Managers::Scene().CurrentSceneType(), EnumTypes::SceneType::GameScene);
    EXPECT_TRUE(log().Contains(Log::Format("Change Scene : GameScene", Log::ColorType::Green)));
}

TEST_F(GameTest, TheSceneTypeIsTheScenesOwnUntilAChangeIsRequested) {
    StartIn("LobbyScene");
    EXPECT_EQ(Managers::Scene().CurrentSceneType(), EnumTypes::SceneType::LobbyScene);
    // The request changes the reported type at once, but the scene itself is loaded in the next
    // frame.
    Managers::Scene().ChangeScene(EnumTypes::SceneType::TitleScene);
    EXPECT_EQ(Managers::Scene().CurrentSceneType(), EnumTypes::SceneType::TitleScene);  // before the load
    RunFrame();
    EXPECT_EQ(game().sceneName(), "TitleScene");
}

TEST_F(GameTest, TheLobbyStartsItsMusicOneFrameAfterItStarts) {
    // A lambda rather than a stored list, so that each check reads the records as they are at that
    // moment.
    const auto music = [this] { return audio().PlayedBy(EnumTypes::ToString(EnumTypes::Sound::Bgm)); };
    StartIn("LobbyScene");
    RunFrame();  // Start
    EXPECT_TRUE(music().empty());
    RunFrame();
    EXPECT_EQ(music(), (std::vector<std::string>{"Sound/로비배경음"}));
}

// A scene whose start-up fails, and one that holds a core object of its own.
class FailingScene final : public BaseScene {
public:
    // Returning false is what makes the start-up count as failed and be logged.
    bool Do_Initialized() override { return false; }
    bool Do_Release() override { return true; }
};

class SceneStartupTest : public GameFixtureTest {
protected:
    void SetUp() override {
        GameFixtureTest::SetUp();
        game().registry().Register<FailingScene>("FailingScene");
        // The templates are all named Core, yet the tests count names such as @Database, so those
        // names have to be given when the objects are made.
        for (const char* core : {"EventSystem", "Database", "InternetTime"})
            WriteContent("Prefabs/Core/" + std::string(core) + ".json", R"({"name": "Core"})");
    }
};

TEST_F(SceneStartupTest, SceneChangesNeverDuplicateTheRootOrTheCoreObjects) {
    WriteScene("TitleScene", "TitleScene", 1);
    // This lobby brings its own @Database, so each visit could add a second one beside the object
    // that is already there.
    WriteScene("LobbyScene", "LobbyScene", 2, R"(, {"name": "@Database"})");
    StartIn("TitleScene");
    for (int round = 0; round < 2; ++round) {
        Managers::Scene().ChangeScene(EnumTypes::SceneType::LobbyScene);
        RunFrames(2);
        Managers::Scene().ChangeScene(EnumTypes::SceneType::TitleScene);
        RunFrames(2);
    }
    // The rounds end in the title scene, so one more change puts the count in the lobby, where a
    // duplicate @Database would show.
    Managers::Scene().ChangeScene(EnumTypes::SceneType::LobbyScene);
    RunFrames(2);
    for (const char* name : {"@Managers", "@SoundRoot", "@EventSystem", "@Database", "@InternetTime"})
        EXPECT_EQ(CountNamed(name), 1) << name;
}

TEST_F(SceneStartupTest, AFailedStartUpOrAMissingCoreTemplateIsLoggedAndTheSceneStays) {
    // The template has to go before the start, since the core objects are made as the scene
    // starts.
    std::filesystem::remove(contentDir() / "Prefabs/Core/InternetTime.json");
    WriteScene("Broken", "FailingScene", 4);
    StartIn("Broken");
    RunFrames(2);
    EXPECT_TRUE(log().Contains(Log::Format("프리팹 로드 실패 : Core/InternetTime", Log::ColorType::Red)));
    // The message names GameScene, not Broken or FailingScene: it goes by the scene type 4 written
    // into the scene file.
    EXPECT_TRUE(log().Contains(Log::Format("BaseScene Initialized error : GameScene", Log::ColorType::Red)));
    EXPECT_EQ(CountNamed("@InternetTime"), 0);
    // One missing template does not stop the other core objects from being made.
    EXPECT_EQ(CountNamed("@Database"), 1);
    EXPECT_EQ(game().sceneName(), "Broken");
}

}  // namespace
