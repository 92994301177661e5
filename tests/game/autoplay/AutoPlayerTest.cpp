/*
 * Runs the automatic player through the real game scene, headless, and checks how its run ends:
 * cleared, stuck or died. A test makes the player before GameScene loads, then steps frames until
 * the engine is asked to quit or its clock reaches a limit. The outcome is read from the player's
 * result, from the captured log (a readable line and a JSON summary) and sometimes from the game's
 * progress. Watchers and click counters are hung on the loaded scene, so they come after the load
 * and before the frames they observe.
 */
#include "AutoPlayTest.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/services/LocalAds.h"
#include "engine/ui/Button.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/progress/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/world/AbsBaseStage.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using MovementStates = CharacterStates::MovementStates;

// Runs `each` once a frame, after the game's own updates.
class EveryFrame final : public engine::Component {
public:
    std::function<void()> each;
    void LateUpdate() override { each(); }
};

class AutoPlayerTest : public AutoPlayTest {
protected:
    // Hands back a new object's component, whose LateUpdate calls the function. Whatever the
    // function captures by reference has to outlive the frames still to be run.
    EveryFrame& Watch(std::function<void()> each) {
        EveryFrame& frame = Create("Watcher").AddComponent<EveryFrame>();
        frame.each = std::move(each);
        return frame;
    }
    // Matches only the start of a captured line, so expected texts stop just before a value that
    // varies, such as the seconds played.
    bool Said(std::string_view start) {
        return std::ranges::any_of(engine().logger().captured(),
                                   [&](const std::string& line) { return line.starts_with(start); });
    }
    // Counts the clicks of one of the run screen's buttons.
    int& Clicks(std::string_view button) {
        // The counter only serves as the listener's owner, but its LateUpdate still runs, and
        // calling an unset std::function would throw; hence the empty lambda.
        EveryFrame& counter = Watch([] {});
        auto& clicks = m_clicks.emplace_back(std::make_unique<int>(0));
        // The button is looked up at once, so the scene that holds it must be loaded already. The
        // lambda refers to the integer itself, not to the vector's element.
        world().Find(button)->GetComponent<engine::Button>()->onClick.Add(counter, [&count = *clicks] { ++count; });
        return *clicks;
    }

private:
    // On the heap one by one, so that counts already handed out stay put when another counter
    // makes the vector grow.
    std::vector<std::unique_ptr<int>> m_clicks;
};

TEST_F(AutoPlayerTest, ClearsARoomOfGapsAndBlocksByClickingTheJumpButtonAndSaysSo) {
    const AutoPlayer& player = PlayRoomAlone(1002);
    const int& presses = Clicks("JumpButton");
    int takeOffs = 0;
    Watch([&] {
        // Adds one for a frame spent rising faster than 12, so a single jump may count several
        // times; the test only needs more than zero.
        takeOffs += hero().CurrentMovementState() == MovementStates::Jumping && hero().GetVelocity().y > 12;
    });
    ASSERT_TRUE(PlayUntilOver(60));
    EXPECT_EQ(player.result(), AutoPlayer::Result::Cleared);
    EXPECT_GT(presses, 0);
    EXPECT_GT(takeOffs, 0);
    EXPECT_TRUE(Said("autoplay: stage 0 room 1002 cleared in "));
    EXPECT_TRUE(Said(R"({"episode":0,"stagesCleared":1,"stages":1,"result":"cleared","gameSeconds":)"));
}

TEST_F(AutoPlayerTest, PressesThePlayersControlsNotTheHero) {
    // With the game not taking the buttons, the player's presses move nothing.
    const AutoPlayer& player = PlayRoomAlone(1002);
    bool jumped = false;
    Watch([&] {
        // Set again after the updates of a frame, so that a scene turning the buttons back on does
        // not undo it for good.
        Managers::Game().CanInputButton = false;
        jumped |= hero().CurrentMovementState() == MovementStates::Jumping;
    });
    ASSERT_TRUE(PlayUntilOver(60));
    EXPECT_FALSE(jumped);
    EXPECT_EQ(player.result(), AutoPlayer::Result::Stuck);
}

TEST_F(AutoPlayerTest, ARoomWithoutProgressForTwentySecondsEndsTheRunAsStuckNamingTheRoom) {
    const AutoPlayer& player = PlayRoomAlone(1001);
    // The gate out of every jump's reach.
    Gate& gate = *scene().CurrentStage()->ArrivalGate();
    gate.transform().SetPosition(gate.transform().position() + engine::Vec3{0, 9, 0});
    ASSERT_TRUE(PlayUntilOver(60));
    EXPECT_EQ(player.result(), AutoPlayer::Result::Stuck);
    EXPECT_GE(engine().clock().time, AutoPlayer::kStuckSeconds);
    EXPECT_TRUE(Said("autoplay: stage 0 room 1001 stuck after "));
    EXPECT_TRUE(Said(R"({"episode":0,"stagesCleared":0,"stages":1,"result":"stuck",)"));
}

TEST_F(AutoPlayerTest, TheHerosDeathEndsTheRun) {
    const AutoPlayer& player = PlayRoomAlone(1001);
    RunFrames(90);
    hero().TakeDamage(hero().MaxHp * 10, nullptr);
    ASSERT_TRUE(PlayUntilOver(60));
    EXPECT_EQ(player.result(), AutoPlayer::Result::Died);
    EXPECT_TRUE(Said("autoplay: stage 0 room 1001 died after "));
    EXPECT_TRUE(Said(R"({"episode":0,"stagesCleared":0,"stages":1,"result":"died",)"));
}

TEST_F(AutoPlayerTest, TakesTheReviveWithAnAdvertWhenToldAndTheSecondDeathEndsTheRun) {
    // Registers the game's types before the player is made; StartIn alone would do so only
    // afterwards.
    game();
    std::string problem;
    AutoPlayer* player = AutoPlayer::Create(0, problem);
    ASSERT_TRUE(player) << problem;
    player->AnswerReviveWith(PopupAnswers::Revive::Ad);
    AdsManager::Instance()->UseService(std::make_unique<engine::LocalAds>(
        nlohmann::ordered_json{{"consent", "granted"}}, true, engine::Preferences::Get(), nullptr));
    StartIn("GameScene");
    // StageIndex counts from zero, so 1 is the second room. Both deadly hits wait for this, the
    // later one until the invincibility is over.
    auto underWayInTheSecondRoom = [this] {
        return Managers::Game().StageIndex == 1 && hero().CurrentMovementState() == MovementStates::Moveing &&
               !hero().State.Isinvincibility;
    };
    // The frame limit makes a run that never gets there fail at the assertion below instead of
    // hanging.
    for (int frame = 0; frame < 60 * 60 && !underWayInTheSecondRoom(); ++frame) RunFrame();
    ASSERT_TRUE(underWayInTheSecondRoom());
    hero().TakeDamage(hero().MaxHp * 10, nullptr);
    // The advert takes real time, not game time: 2000 frames with 200 microseconds of sleep give
    // it at least 0.4 seconds.
    for (int frame = 0; frame < 2000 && hero().HP() == 0; ++frame) {
        RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));  // the advert's thread
    }
    EXPECT_EQ(hero().HP(), hero().MaxHp);
    EXPECT_TRUE(Said("autoplay: stage 1 room "));
    for (int frame = 0; frame < 600 && !underWayInTheSecondRoom(); ++frame) RunFrame();
    hero().TakeDamage(hero().MaxHp * 10, nullptr);
    // The limit is a reading of the engine's clock, so the time played before this call counts
    // towards the five minutes.
    ASSERT_TRUE(PlayUntilOver(5 * 60));
    EXPECT_EQ(player->result(), AutoPlayer::Result::Died);
    EXPECT_TRUE(Said(R"({"episode":0,"stagesCleared":1,"stages":5,"result":"died",)"));
    // The middle of the summary varies, so its end is checked apart from its start.
    EXPECT_TRUE(std::ranges::any_of(engine().logger().captured(), [](const std::string& line) {
        return line.starts_with("{") && line.ends_with(R"("revived":1,"healed":0})");
    }));
}

TEST_F(AutoPlayerTest, StrikesAMonsterInItsWay) {
    PlayRoomAlone(1001);
    engine::GameObject& monster = Create("Monster");
    monster.layer = engine::LayerMask::NameToLayer("Monster");
    monster.transform.localPosition = {9, 3.65f, 0};
    monster.AddComponent<engine::BoxCollider2D>().SetSize({0.8f, 1.3f});
    // A trigger does not block the hero, who could run straight through; so the strike must come
    // while he is still left of x = 9.
    monster.GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    const int& strikes = Clicks("AttackButton");
    bool struck = false;
    Watch([&] { struck |= strikes > 0 && hero().transform().position().x < 9; });
    for (int frame = 0; frame < 300 && !struck; ++frame) RunFrame();
    EXPECT_TRUE(struck);
    // The click is seen before the hero's state is checked, so the attack gets two more frames to
    // show.
    RunFrames(2);
    EXPECT_EQ(hero().CurrentMovementState(), MovementStates::GroundAttack);
}

TEST_F(AutoPlayerTest, PlaysEveryStageOfTheEpisodeThenTheSceneClosesTheEpisode) {
    game();
    std::string problem;
    const AutoPlayer* player = AutoPlayer::Create(0, problem);
    ASSERT_TRUE(player) << problem;
    StartIn("GameScene");
    ASSERT_TRUE(PlayUntilOver(5 * 60));
    EXPECT_EQ(player->result(), AutoPlayer::Result::Cleared);
    const auto& stages = Database::Instance()->StageData.epsodieDataList[0].stageIDs;
    for (std::size_t stage = 0; stage < stages.size(); ++stage)
        EXPECT_TRUE(Said("autoplay: stage " + std::to_string(stage) + " room ")) << stage;
    EXPECT_TRUE(Said(R"({"episode":0,"stagesCleared":5,"stages":5,"result":"cleared",)"));
    // The best stage is a count, 5 here, not the last index 4.
    EXPECT_EQ(Managers::Game().BestStage().at(0), static_cast<int>(stages.size()));
    EXPECT_EQ(Managers::Game().BestEpisode(), 1);
}

TEST_F(AutoPlayerTest, ARoomAlonePlaysInItsOwnEpisodeAndLeavesTheSaveFileAsItWas) {
    game();
    Managers::Initialized();  // the first run's save file
    const std::filesystem::path save = Managers::Game().SavePath();
    const std::string before = enginetest::ReadFile(save);
    // Room 2001 belongs to episode 1, which the summary must name although the run has a single
    // stage.
    const AutoPlayer& player = PlayRoomAlone(2001);
    ASSERT_TRUE(PlayUntilOver(60));
    EXPECT_EQ(player.result(), AutoPlayer::Result::Cleared);
    EXPECT_TRUE(Said("autoplay: stage 0 room 2001 cleared in "));
    EXPECT_TRUE(Said(R"({"episode":1,"stagesCleared":1,"stages":1,"result":"cleared",)"));
    EXPECT_EQ(enginetest::ReadFile(save), before);

    std::string problem;
    EXPECT_EQ(AutoPlayer::CreateForRoom(1, problem), nullptr);
    EXPECT_EQ(problem, "there is no room 1 in the stage table");
}

TEST_F(AutoPlayerTest, RefusesAnEpisodeTheTableDoesNotHave) {
    game();
    std::string problem;
    // With three episodes counted from zero, 2 is the last; a refusal returns null and puts the
    // reason in the string.
    EXPECT_EQ(AutoPlayer::Create(7, problem), nullptr);
    EXPECT_EQ(problem, "there is no episode 7 (the table has 3)");
}

}  // namespace
