#include "../GameTest.h"

#include "engine/render/Camera.h"
#include "game/character/CharacterController.h"
#include "game/camera/ParallaxBackground.h"
#include "game/core/Log.h"
#include "game/core/scenes/GameScene.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/GamesServicesManager.h"
#include "engine/platform/services/LocalGamesServices.h"

#include <algorithm>
#include <cmath>

namespace {

// A run of the game's own rooms with the real hero.
class GameSceneRunTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("GameScene");
        ASSERT_NE(scene().CurrentStage(), nullptr);
        ASSERT_TRUE(Managers::Game().CharacterController);
    }
    GameScene& scene() { return *world().FindObjectOfType<GameScene>(); }
    CharacterController& hero() { return *Managers::Game().CharacterController; }
    bool In(CharacterStates::MovementStates key) {
        return hero().StateMachine->CurrentState == hero().StateObject(key);
    }
    // The hero's body put down in the arrival gate.
    void StepIntoTheArrivalGate() {
        hero().transform().SetPosition(scene().CurrentStage()->ArrivalGate()->BottomPosition());
        RunFrames(2);
    }
};

TEST_F(GameSceneRunTest, TheHeroStepsOutRunsAndGoesThroughTheArrivalGateIntoTheNextRoom) {
    const engine::Vec3 door = scene().CurrentStage()->DepartureGate()->BottomPosition();
    EXPECT_NEAR(hero().transform().position().x, door.x, 0.01f);
    RunFrames(35);  // the HUD fades in, then the hero steps out
    EXPECT_TRUE(In(CharacterStates::MovementStates::GateOut));
    RunFrames(45);
    EXPECT_TRUE(In(CharacterStates::MovementStates::Moveing));
    EXPECT_GT(hero().transform().position().x, door.x);  // the first room runs right

    const int firstRoom = scene().CurrentStage()->RoomID;
    StepIntoTheArrivalGate();
    EXPECT_TRUE(In(CharacterStates::MovementStates::GateIn));
    EXPECT_EQ(Managers::Game().StageIndex, 1);
    EXPECT_TRUE(log().Contains(Log::Format("캐릭터 Idle Gate OperateEnter", Log::ColorType::Yellow)));
    RunFrames(120);
    ASSERT_NE(scene().CurrentStage(), nullptr);
    EXPECT_NE(scene().CurrentStage()->RoomID, firstRoom);
    const engine::Vec3 next = scene().CurrentStage()->DepartureGate()->BottomPosition();
    EXPECT_NEAR(hero().transform().position().x, next.x, 0.3f);
    RunFrames(25);
    EXPECT_TRUE(In(CharacterStates::MovementStates::GateOut));
    RunFrames(60);
    EXPECT_FALSE(hero().IsPortalStatus());  // on its way through the room
    EXPECT_TRUE(hero().State.Moveing);
}

TEST_F(GameSceneRunTest, TheCameraFollowsTheHeroInsideTheRoomsLimits) {
    const RoomData& room = *Database::Instance()->StageData.FindRoom(scene().CurrentStage()->RoomID);
    RunFrames(240);
    const engine::Vec3 camera = engine::Camera::main()->transform().position();
    const engine::Vec3 at = hero().transform().position();
    // A smoothed follow trails a running hero by a little over half a unit.
    EXPECT_NEAR(camera.x, std::clamp(at.x, room.minCameraBoundary.x, room.maxCameraBoundary.x), 0.8f);
    EXPECT_NEAR(camera.y, std::clamp(at.y, room.minCameraBoundary.y, room.maxCameraBoundary.y), 0.8f);
}

// Physics steps come at 50 a second and frames at 60: drawn where its last step left it, a
// running hero would stand still in every sixth frame. It is drawn between its last two steps,
// and so is the camera that follows it.
TEST_F(GameSceneRunTest, ARunningHeroMovesInEveryFrameAndSmoothlyOnScreen) {
    for (int frame = 0; frame < 600 && !In(CharacterStates::MovementStates::Moveing); ++frame) RunFrame();
    RunFrames(6);  // under way
    const engine::Transform& camera = engine::Camera::main()->transform();
    const engine::Transform& background = world().FindObjectOfType<ParallaxBackground>()->transform();
    const auto drawnX = [&] { return hero().transform().drawnPosition().x; };
    const auto onScreenX = [&] { return drawnX() - camera.drawnPosition().x; };
    float x = drawnX(), screen = onScreenX(), screenStep = 0;
    int frames = 0, still = 0, jerks = 0, backgroundAside = 0;
    for (; frames < 240; ++frames) {
        RunFrame();
        if (!In(CharacterStates::MovementStates::Moveing)) break;
        still += drawnX() == x;
        // The camera eases after the hero: on screen the hero drifts evenly, never by fits and starts.
        const float step = onScreenX() - screen;
        jerks += frames > 0 && std::abs(step - screenStep) > 0.01f;
        backgroundAside += background.drawnPosition().x != camera.drawnPosition().x;  // it hangs behind the view
        x = drawnX(), screen = onScreenX(), screenStep = step;
    }
    EXPECT_GT(frames, 180);
    EXPECT_EQ(still, 0) << "of " << frames << " frames";
    EXPECT_EQ(jerks, 0) << "of " << frames << " frames";
    EXPECT_EQ(backgroundAside, 0) << "of " << frames << " frames";
}

TEST_F(GameSceneRunTest, HealingIsOfferedToAHeroAtOrBelowTheThresholdByChanceAFewTimesARun) {
    GSSO_GameData& settings = Database::Instance()->GameData;
    settings.healingShowCount = 2;
    settings.healingShowProbability = 60;
    // 30 % of 100 is 30 in whole numbers; 30 x 0.01 x 100 in single precision truncates to 29
    // and would turn away a hero at exactly 30 HP.
    settings.healingPlayeBelowHpPercent = 30;
    hero().MaxHp = 100;
    struct Case {
        int shown, roll, hp;
        bool offered;
    };
    for (const Case c : {Case{0, 60, 30, true}, Case{1, 1, 10, true}, Case{0, 61, 30, false},
                         Case{0, 60, 31, false}, Case{2, 1, 10, false}}) {
        Managers::Game().HealingPopupShowCount = c.shown;
        hero().SetHP(c.hp);
        EXPECT_EQ(scene().IsHealingOffered(c.roll), c.offered) << c.shown << " " << c.roll << " " << c.hp;
    }
}

TEST_F(GameSceneRunTest, AnAdvertFollowsTheStagesTheTableNames) {
    Database::Instance()->GameData.ADStage = {1};
    RunFrames(60);
    StepIntoTheArrivalGate();
    RunFrames(130);
    EXPECT_TRUE(log().Contains(Log::Format("ShowInterstitialAd !!", Log::ColorType::Green)));
}

TEST_F(GameSceneRunTest, ANewBestStageGoesToTheLeaderboardAndTheNextRoomChecksTheStageAchievements) {
    auto& service = dynamic_cast<engine::LocalGamesServices&>(Managers::GamesServices().service());
    service.Authenticate({});
    std::vector<int> best = Managers::Game().BestStage();
    best.at(1) = 1;  // the first step's condition, met after the scene's start checked everything
    Managers::Game().SetBestStage(best);
    RunFrames(60);
    EXPECT_FALSE(service.IsUnlocked(service.achievements().front().id));
    StepIntoTheArrivalGate();
    RunFrames(180);  // into the next room, faded in
    EXPECT_TRUE(log().Contains(Log::Format("리더보드 : True", Log::ColorType::Green)));
    EXPECT_EQ(service.BestScore(service.leaderboards().front().id), 1);
    EXPECT_TRUE(service.IsUnlocked(service.achievements().front().id));
}

// Reaching the gate opens the room's treasure box (five gold in the tutorial), which goes to
// the purse and the run's loot; the next run's loot starts from nothing again.
TEST_F(GameSceneRunTest, TheArrivalOpensTheTreasureBoxAndANewRunStartsItsLootAtNothing) {
    GameManager& game = Managers::Game();
    RunFrames(80);
    const int gold = game.Gold();
    const int opened = game.Achieve().OpenTreasureCount;
    StepIntoTheArrivalGate();
    EXPECT_EQ(game.Gold() - gold, 5);
    EXPECT_EQ(game.PlayingGameTotalTreasure()[EnumTypes::TreasureType::Gold], 5);
    EXPECT_EQ(game.Achieve().OpenTreasureCount, opened + 1);

    game.PlayingGameTotalTreasure()[EnumTypes::TreasureType::Ruby] = 2;
    StartIn("GameScene");
    for (const auto& [type, count] : game.PlayingGameTotalTreasure()) EXPECT_EQ(count, 0) << static_cast<int>(type);
    EXPECT_EQ(game.Gold() - gold, 5);  // the purse keeps it
}

}  // namespace
