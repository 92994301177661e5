#include "../world/RoomFixture.h"

#include "game/character/CharacterController.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/scenes/GameJumpMapScene.h"
#include "game/core/scenes/GameScene.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameResultPopup.h"
#include "game/ui/UI_RevivePopup.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

// The start of every red line, the engine's content errors and the game's own.
constexpr std::string_view kRed = "<color=red>";

// A run of the game scene over the fixture rooms, with a third episode of one stage so that
// clearing an episode can be told apart from a clamped +1.
class GameSceneTest : public RoomFixtureTest {
protected:
    void SetUp() override {
        RoomFixtureTest::SetUp();
        std::string tables = kStageData;
        const std::string second = R"({"epsodieName": "에피소드-2", "stageIDs": [99, 6, 7]})";
        tables.replace(tables.find(second), second.size(), second + R"(, {"epsodieName": "에피소드-3", "stageIDs": [1]})");
        WriteContent("Data/StageData.json", tables);
        WriteScene("GameScene", "GameScene", 4);
        WriteScene("LobbyScene", "LobbyScene", 2);
        WriteSound("인게임배경음");
        for (const char* file : {"Prefabs/UI/Popup/UI_GameResultPopup.json", "Prefabs/UI/SubItem/UI_GameResultItem.json"})
            WriteContent(file, enginetest::ReadFile(std::filesystem::path(GATEBOUND_CONTENT_DIR) / file));
    }

    GameScene& scene() { return *world().FindObjectOfType<GameScene>(); }
    AbsBaseStage& stage() { return *scene().CurrentStage(); }

    // Starts a run from the neutral scene and plays the first room's entry.
    void StartRun() {
        StartIn("Rooms");
        StartIn("GameScene");
        ASSERT_NE(world().FindObjectOfType<GameScene>(), nullptr);
        ASSERT_NE(scene().CurrentStage(), nullptr);
        RunFrames(50);
    }

    // The hero reaching the arrival gate, as the gate reports it.
    void Arrive() {
        EXPECT_TRUE(stage().ArrivalPortalAction().Invoke());
    }
};

TEST_F(GameSceneTest, TheRunStartsInTheFirstRoomAndClosesTheDepartureGateAfterTheEntry) {
    manager().StageIndex = 3;
    manager().PlayingGameTotalTreasure()[EnumTypes::TreasureType::Gold] = 7;
    StartIn("GameScene");
    EXPECT_FALSE(manager().CanInputButton);
    EXPECT_EQ(manager().StageIndex, 0);
    EXPECT_EQ(manager().PlayingGameTotalTreasure()[EnumTypes::TreasureType::Gold], 0);
    EXPECT_EQ(audio().PlayedBy("Bgm"), (std::vector<std::string>{"Sound/인게임배경음"}));
    for (const auto& l : log().captured()) if (l.find("Room") != std::string::npos || l.find("layer") != std::string::npos) std::printf("%s\n", l.c_str());
    ASSERT_NE(scene().CurrentStage(), nullptr);
    EXPECT_GE(stage().RoomID, 1001);
    EXPECT_LE(stage().RoomID, 1004);  // a room of the first stage's group
    EXPECT_EQ(scene().m_ClearMonsterCount, 3);

    RunFrames(35);
    EXPECT_NE(stage().DepartureGate()->currentState(), Gate::GateState::Close);
    EXPECT_FALSE(manager().CanInputButton);
    RunFrames(15);
    EXPECT_EQ(stage().DepartureGate()->currentState(), Gate::GateState::Close);
    EXPECT_FALSE(manager().Pause());
    EXPECT_TRUE(manager().CanInputButton);
}

TEST_F(GameSceneTest, AnArrivalAwardsTheStageSavesAndLeadsIntoAnotherRoom) {
    StartRun();
    const int firstRoom = stage().RoomID;
    Arrive();
    EXPECT_EQ(manager().StageIndex, 1);
    EXPECT_EQ(manager().PowerPoint(), 1);
    EXPECT_EQ(manager().PlayingGameTotalTreasure()[EnumTypes::TreasureType::PowerPoint], 1);
    EXPECT_EQ(manager().BestStage().at(0), 1);
    EXPECT_FALSE(manager().CanInputButton);
    std::ifstream saved(manager().SavePath());
    ASSERT_TRUE(saved) << manager().SavePath();
    EXPECT_EQ(nlohmann::json::parse(saved).at("PowerPoint"), 1);

    RunFrames(45);
    EXPECT_NE(stage().ArrivalGate()->currentState(), Gate::GateState::Close);
    RunFrames(5);
    EXPECT_EQ(stage().ArrivalGate()->currentState(), Gate::GateState::Close);

    RunFrames(50);
    ASSERT_NE(scene().CurrentStage(), nullptr);
    EXPECT_NE(stage().RoomID, firstRoom);
    EXPECT_EQ(CountNamed("Gate"), 2);  // the old room went first
    EXPECT_FALSE(log().Contains("포탈 개수 이상함"));

    manager().SetBestStage(std::vector<int>(11, 4));
    Arrive();
    EXPECT_EQ(manager().BestStage().at(0), 4);  // never lowered
}

TEST_F(GameSceneTest, PowerPointsStopAtTheLargestWholeNumber) {
    StartRun();
    constexpr int kMost = std::numeric_limits<int>::max();
    manager().SetPowerPoint(kMost);
    manager().PlayingGameTotalTreasure()[EnumTypes::TreasureType::PowerPoint] = kMost;
    Arrive();
    EXPECT_EQ(manager().PowerPoint(), kMost);
    EXPECT_EQ(manager().PlayingGameTotalTreasure()[EnumTypes::TreasureType::PowerPoint], kMost);
    std::ifstream saved(manager().SavePath());
    EXPECT_EQ(nlohmann::json::parse(saved).at("PowerPoint"), kMost);
}

TEST_F(GameSceneTest, ClearingTheLastStageRaisesTheBestEpisodeOnlyPastItself) {
    struct Case {
        int episode, bestBefore, bestAfter;
    };
    // The first clear of episode 0, a replay of it once episode 1 is open, the last episode.
    for (const Case c : {Case{0, 0, 1}, Case{0, 1, 1}, Case{2, 2, 2}}) {
        SCOPED_TRACE(c.episode * 10 + c.bestBefore);
        manager().SetBestEpisode(c.bestBefore);
        manager().SetCurrentEpisode(c.episode);
        StartRun();
        manager().StageIndex = c.episode == 0 ? 4 : 0;  // the episode's last stage
        manager().SetBestStage({});                     // an old record without the episode
        Arrive();
        EXPECT_EQ(manager().BestStage().at(static_cast<std::size_t>(c.episode)), manager().StageIndex);
        RunFrames(100);
        const UI_GameResultPopup* result = Managers::UI().FindPopup<UI_GameResultPopup>();
        ASSERT_NE(result, nullptr);
        // The stage reached is the episode's last, though the next count has started.
        EXPECT_EQ(result->GetText(UI_GameResultPopup::Texts::StageText)->text, c.episode == 0 ? "ESTÁGIO-05" : "ESTÁGIO-01");
        EXPECT_EQ(manager().BestEpisode(), c.bestAfter);
        EXPECT_EQ(manager().CurrentEpisode(), c.bestAfter);
        EXPECT_EQ(manager().StageIndex, 0);
        EXPECT_EQ(CountNamed("Gate"), 2);  // no next room
    }
}

TEST_F(GameSceneTest, ARoomThatCannotBeBuiltEndsTheRunInTheLobby) {
    manager().SetCurrentEpisode(1);  // its first stage has no row
    StartIn("GameScene");
    EXPECT_TRUE(log().Contains(Log::Format(
        "GameScene : the room of stage 0 of episode 1 could not be built; back to the lobby", Log::ColorType::Red)));
    RunFrames(3);
    EXPECT_EQ(Managers::Scene().CurrentSceneType(), EnumTypes::SceneType::LobbyScene);
    EXPECT_EQ(world().FindObjectOfType<GameScene>(), nullptr);
    EXPECT_EQ(CountNamed("Gate"), 0);
}

// Tables a run cannot be played with are reported as they load, and a room without ground under
// its departure gate as it is built: the run does not start, and the game goes back to the
// lobby, which still works.
class UnplayableRunTest : public GameSceneTest {
protected:
    void ExpectBackInTheLobbyWith(const std::string& report) {
        StartIn("GameScene");
        RunFrames(3);
        EXPECT_TRUE(log().Contains(report)) << report;
        EXPECT_EQ(Managers::Scene().CurrentSceneType(), EnumTypes::SceneType::LobbyScene);
        EXPECT_EQ(world().FindObjectOfType<GameScene>(), nullptr);
        EXPECT_EQ(manager().CharacterController.get(), nullptr);
    }
};

TEST_F(UnplayableRunTest, TablesWithoutAHeroType) {
    WriteContent("Data/CharacterData.json", R"({"invincibleTime": 1, "CharacterTypeDatas": [], "KnightStatDatas": []})");
    ExpectBackInTheLobbyWith((contentDir() / "Data/CharacterData.json").string() +
                             ": CharacterTypeDatas has no rows: the hero has no type, so no stats");
}

TEST_F(UnplayableRunTest, RoomsWithoutGroundUnderTheDepartureGate) {
    for (int id = 1001; id <= 1004; ++id) {
        const std::string file = "Prefabs/Stage/Room_" + std::to_string(id) + ".json";
        auto room = nlohmann::json::parse(enginetest::ReadFile(contentDir() / file));
        auto& children = room["children"];
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [](const nlohmann::json& child) { return child["name"] == "Ground"; }),
                       children.end());
        WriteContent(file, room.dump());
    }
    ExpectBackInTheLobbyWith("has no ground under its departure gate; not built");
}

using JumpMapSceneTest = GameTest;

TEST_F(JumpMapSceneTest, ThePracticeRoomIsBuiltWithBothGatesAndPlaysAfterOneSecond) {
    StartIn("JumpMapScene");
    auto* scene = world().FindObjectOfType<GameJumpMapScene>();
    ASSERT_NE(scene, nullptr);
    AbsBaseStage* stage = scene->CurrentStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->RoomID, 1009);
    EXPECT_NE(stage->DepartureGate(), nullptr);
    EXPECT_NE(stage->ArrivalGate(), nullptr);
    EXPECT_EQ(scene->m_ClearMonsterCount, stage->MonsterCount);
    Managers::Game().CanInputButton = false;
    RunFrames(70);
    EXPECT_TRUE(Managers::Game().CanInputButton);
    EXPECT_FALSE(log().Contains(kRed));

    // A death in practice: the result a moment later, no revive.
    Managers::Game().CharacterController->TakeDamage(100000, nullptr);
    EXPECT_TRUE(Managers::Game().IsGameOver);
    RunFrames(85);
    EXPECT_EQ(Managers::UI().FindPopup<UI_GameResultPopup>(), nullptr);
    RunFrames(10);
    EXPECT_NE(Managers::UI().FindPopup<UI_GameResultPopup>(), nullptr);
    EXPECT_EQ(Managers::UI().FindPopup<UI_RevivePopup>(), nullptr);
}

}  // namespace
