/*
 * Checks which achievements and scores the games-services manager gets recorded in the local
 * service. The first fixture builds the manager on demand over a file in the test's data
 * directory; a test sets progress in the shared GameManager, calls a check and asks the service
 * what is unlocked. Reports are accepted only after a sign-in, and callbacks answer at a later
 * frame, so tests sign in first and run frames before reading answers. Dropping the manager leaves
 * the file as the only carrier of unlocks and scores. The second fixture compares the rows of the
 * screens in a scene with the service's lists.
 */
#include "../GameTest.h"

#include "engine/platform/ServiceSettings.h"
#include "engine/platform/services/LocalGamesServices.h"
#include "game/progress/GameManager.h"
#include "game/services/GamesServicesIds.h"
#include "game/services/GamesServicesManager.h"
#include "game/services/GamesServicesScreen.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace Ids = GamesServicesIds;
using Manager = GamesServicesManager;

// The manager on the local games service with the game's own catalogue, over a fresh record.
class GamesServicesManagerTest : public RealContentEngineTest {
protected:
    fs::path file() const { return dataDir() / "GamesServices.json"; }
    // The game's own games-services settings.
    const nlohmann::ordered_json& settings() {
        // Read once and kept, so each manager of a test is built from the same settings.
        if (m_settings.is_null()) m_settings = engine().serviceSettings().Of("GamesServices");
        return m_settings;
    }

    // The flag counts only on the call that builds the manager. While one exists, later calls
    // return it unchanged, so a failing sign-in must be asked for on the first call after
    // Restart().
    Manager& manager(bool signInFails = false) {
        if (!m_manager) {
            // A copy, so that the changed sign-in outcome does not stay in the kept settings for
            // the next manager.
            nlohmann::ordered_json chosen = settings();
            if (signInFails) chosen["signIn"] = "fails";
            auto service = std::make_unique<engine::LocalGamesServices>(file(), chosen, engine().dispatcher(), log());
            // The pointer is taken before the move, because the manager owns the service from the
            // next line on.
            m_local = service.get();
            m_manager = std::make_unique<Manager>(std::move(service), chosen, game);
        }
        return *m_manager;
    }
    // The comma runs manager() first, which sets m_local to the service of the current manager.
    // Reading m_local directly after Restart() would use a destroyed service.
    engine::LocalGamesServices& local() { return (manager(), *m_local); }
    void SignIn() {
        // The sign-in takes effect through the dispatcher, so a frame must run before a report is
        // accepted.
        local().Authenticate({});
        RunFrame();
    }
    // The service's id of a key, as the game's settings give it.
    std::string IdOf(std::string_view key) {
        // Achievements and leaderboards are searched alike, so one lookup serves both kinds of
        // key. An unknown key fails the test without ending it, and the caller goes on with an
        // empty id.
        for (const char* list : {"achievements", "leaderboards"})
            for (const auto& entry : settings()[list])
                if (entry["key"].get<std::string>() == key) return entry["id"].get<std::string>();
        ADD_FAILURE() << "no id for " << key;
        return {};
    }
    bool Unlocked(std::string_view key) { return local().IsUnlocked(IdOf(key)); }
    // The keys come in the order of the settings' achievement list, not in the order of unlocking,
    // so expected lists must follow the settings.
    std::vector<std::string> UnlockedKeys() {
        std::vector<std::string> keys;
        for (const auto& entry : settings()["achievements"])
            if (local().IsUnlocked(entry["id"].get<std::string>())) keys.push_back(entry["key"].get<std::string>());
        return keys;
    }

    // As on the next start of the program: the service reads its file again.
    void Restart() { m_manager = nullptr; }

    // Declared before m_manager and so destroyed after it. It also outlives Restart(), which means
    // progress carries over unless a test resets SaveData().
    GameManager game;

private:
    nlohmann::ordered_json m_settings;
    std::unique_ptr<Manager> m_manager;
    // Not owned: it points into the service held by m_manager and is valid only as long as that
    // manager.
    engine::LocalGamesServices* m_local = nullptr;
};

// Replaces one entry and writes the whole list back, keeping the other episodes. at() throws for
// an episode the list does not have.
void SetBest(GameManager& game, std::size_t episode, int stage) {
    std::vector<int> best = game.BestStage();
    best.at(episode) = stage;
    game.SetBestStage(best);
}

// The counter is a template argument, so each instance is a plain function of game and value and
// fits the setter slot of the case table below.
template <int PlayerData::Achievements::*counter>
void SetCount(GameManager& game, int value) {
    PlayerData::Achievements achieve = game.Achieve();
    achieve.*counter = value;
    game.SetAchieve(achieve);
}

// The slot counts from 0, so Equip<3> fills the fourth slot. A skill of 0 leaves the slot empty.
template <std::size_t slot>
void Equip(GameManager& game, int skill) {
    std::vector<int> equipped = game.EquippedSkills();
    equipped.at(slot) = skill;
    game.SetEquippedSkills(equipped);
}

// Each case tries three states: one below the threshold with all four checks, at the threshold
// with the three other checks, then with its own check. For the jars that is 49 opened, 50 opened
// without the collection check, and 50 with it; only the last may unlock.
TEST_F(GamesServicesManagerTest, EachAchievementUnlocksAtItsThresholdByItsOwnCheckOnly) {
    using Check = void (Manager::*)();
    struct Case {
        std::string_view key;
        Check check;
        std::function<void(GameManager&, int)> set;
        int threshold;
    };
    // Writes entry 1 of the best stages, the entry the stage achievements follow.
    const auto stage = [](GameManager& g, int v) { SetBest(g, 1, v); };
    const Case cases[] = {
        {Ids::achievement_beginners_first_step, &Manager::CheckUnlockAchievementStageClear, stage, 1},
        {Ids::achievement_steady_progress, &Manager::CheckUnlockAchievementStageClear, stage, 5},
        {Ids::achievement_skill_or_luck, &Manager::CheckUnlockAchievementStageClear, stage, 8},
        {Ids::achievement_the_eager_clicker, &Manager::CheckUnlockAchievementStageClear, stage, 10},
        {Ids::achievement_acrobatic_clown, &Manager::CheckUnlockAchievementStageClear, stage, 15},
        {Ids::achievement_attack_of_the_adventurer, &Manager::CheckUnlockAchievementStageClear, stage, 20},
        {Ids::achievement_infinite_jump, &Manager::CheckUnlockAchievementStageClear, stage, 25},
        {Ids::achievement_cimber, &Manager::CheckUnlockAchievementStageClear, stage, 28},
        {Ids::achievement_beginning_of_a_legend, &Manager::CheckUnlockAchievementStageClear, stage, 30},
        {Ids::achievement_jar_destroyer, &Manager::CheckUnlockAchievementColleciton,
         SetCount<&PlayerData::Achievements::OpenJarsCount>, 50},
        {Ids::achievement_payday, &Manager::CheckUnlockAchievementColleciton,
         SetCount<&PlayerData::Achievements::OpenTreasureCount>, 1},
        {Ids::achievement_gold_collector, &Manager::CheckUnlockAchievementColleciton,
         SetCount<&PlayerData::Achievements::GoldTotal>, 10000},
        {Ids::achievement_slime_nemesis, &Manager::CheckUnlockAchievementDestroyMonster,
         SetCount<&PlayerData::Achievements::KillSlimeCount>, 100},
        {Ids::achievement_mushroom_soups_secret_ingredient, &Manager::CheckUnlockAchievementDestroyMonster,
         SetCount<&PlayerData::Achievements::kIllMushroomCount>, 200},
        {Ids::achievement_wolves_nightmare, &Manager::CheckUnlockAchievementDestroyMonster,
         SetCount<&PlayerData::Achievements::KillWolfCount>, 30},
        {Ids::achievement_giant_problem_solver, &Manager::CheckUnlockAchievementDestroyMonster,
         SetCount<&PlayerData::Achievements::KillOgreCount>, 30},
        {Ids::achievement_first_skill, &Manager::CheckUnlockAchievementLearnSkill, Equip<0>, 1},
        {Ids::achievement_epiphany_of_latent_power, &Manager::CheckUnlockAchievementLearnSkill, Equip<1>, 1},
        {Ids::achievement_another_skill, &Manager::CheckUnlockAchievementLearnSkill, Equip<2>, 1},
        {Ids::achievement_master_of_talent, &Manager::CheckUnlockAchievementLearnSkill, Equip<3>, 1},
    };
    const Check checks[] = {&Manager::CheckUnlockAchievementStageClear, &Manager::CheckUnlockAchievementColleciton,
                            &Manager::CheckUnlockAchievementDestroyMonster, &Manager::CheckUnlockAchievementLearnSkill};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // File, progress and manager are all renewed, or unlocks from an earlier case would still
        // be there. The file goes before SignIn() builds the next service, which reads it.
        fs::remove(file());
        game.SaveData() = PlayerData{};
        Restart();
        SignIn();
        // Only the case's own key is looked at, since a lower achievement may rightly unlock here:
        // the case for stage 5 sets 4 first, which already passes the threshold of 1.
        c.set(game, c.threshold - 1);
        for (Check check : checks) (manager().*check)();
        EXPECT_FALSE(Unlocked(c.key));
        c.set(game, c.threshold);
        for (Check check : checks)
            if (check != c.check) (manager().*check)();
        EXPECT_FALSE(Unlocked(c.key));
        (manager().*c.check)();
        // No frame runs between the check and this line: the unlock is recorded during the call,
        // and only callbacks wait for a frame.
        EXPECT_TRUE(Unlocked(c.key));
    }
}

TEST_F(GamesServicesManagerTest, StageAchievementsFollowTheFirstEpisodeOnly) {
    SignIn();
    // Stage 30 would meet every stage threshold, so an unlock here would mean that entry 0 or 2
    // was read instead of entry 1.
    SetBest(game, 0, 30);
    SetBest(game, 2, 30);
    manager().CheckUnlockAchievementAll();
    EXPECT_TRUE(UnlockedKeys().empty());

    SetBest(game, 1, 5);  // stage index 5 of episode 1 reached for the first time
    // A best stage of 5 meets the thresholds 1 and 5 but not the next one, 8, so exactly two keys
    // are expected.
    manager().CheckUnlockAchievementStageClear();
    EXPECT_EQ(UnlockedKeys(), (std::vector<std::string>{std::string(Ids::achievement_beginners_first_step),
                                                       std::string(Ids::achievement_steady_progress)}));
}

TEST_F(GamesServicesManagerTest, TheSkillAchievementsLookAtTheFilledSlots) {
    SignIn();
    Equip<3>(game, 101);  // a skill in slot 4, slots 1 to 3 empty
    manager().CheckUnlockAchievementLearnSkill();
    // Each slot has its own achievement. A count of filled slots would give 1 here and unlock the
    // first skill's achievement instead of the fourth slot's.
    EXPECT_EQ(UnlockedKeys(), std::vector<std::string>{std::string(Ids::achievement_master_of_talent)});
}

TEST_F(GamesServicesManagerTest, TheFirstSignInUnlocksTheFirstStepOnceAndAFailedOneStillCountsAsTheFirst) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "sign-in fails" : "sign-in succeeds");
        fs::remove(file());
        game.SaveData() = PlayerData{};
        Restart();
        // This is the first manager() call after Restart(), so the chosen sign-in outcome is built
        // in. Later calls in this round reuse that manager.
        manager(fails).Login();
        RunFrames(3);
        // Expected in both rounds: the attempt itself marks the first connection, whatever its
        // outcome.
        EXPECT_TRUE(game.FirstConnection());
        EXPECT_EQ(local().signedIn(), !fails);
        EXPECT_EQ(Unlocked(Ids::achievement_beginners_first_step), !fails);
    }
    // Signed out, the first step was refused; the stage check sends it again once signed in.
    Restart();
    // Built without the failing flag, so this sign-in succeeds even though the last round of the
    // loop ended signed out.
    SignIn();
    SetBest(game, 1, 1);
    manager().CheckUnlockAchievementStageClear();
    EXPECT_TRUE(Unlocked(Ids::achievement_beginners_first_step));
}

TEST_F(GamesServicesManagerTest, ReportsWhileSignedOutFailAndAreNotKept) {
    std::vector<bool> answers;
    const auto answer = [&](bool success) { answers.push_back(success); };
    manager().UnlockAchievement(Ids::achievement_payday, answer);
    manager().ReportLeaderboard(Ids::leaderboard_stageranking, 4, answer);
    EXPECT_TRUE(answers.empty());  // the service answers at a later frame
    RunFrame();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Unlocked(Ids::achievement_payday));
    // No score at all, which differs from a recorded score of 0.
    EXPECT_EQ(local().BestScore(IdOf(Ids::leaderboard_stageranking)), std::nullopt);
    // A refused report does not even create the file.
    EXPECT_FALSE(fs::exists(file()));

    SignIn();  // nothing was queued
    RunFrames(2);
    EXPECT_FALSE(Unlocked(Ids::achievement_payday));
}

TEST_F(GamesServicesManagerTest, UnlocksAndTheBestScoreSurviveARestartAndOnlyABetterScoreReplacesIt) {
    SignIn();
    std::vector<bool> answers;
    const auto answer = [&](bool success) { answers.push_back(success); };
    manager().UnlockAchievement(Ids::achievement_payday, answer);
    manager().ReportLeaderboard(Ids::leaderboard_stageranking, 7, answer);
    // A lower score is still answered with success, but the best score stays 7.
    manager().ReportLeaderboard(Ids::leaderboard_stageranking, 3, answer);
    manager().UnlockAchievement("achievement_nobody_has", answer);
    RunFrame();
    // The answers come in the order of the calls; the last belongs to the key that the settings do
    // not list.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, false}));

    // The next lookup builds a service that reads the file. Nobody signs in again, so unlocks and
    // scores can be read while signed out.
    Restart();
    EXPECT_TRUE(Unlocked(Ids::achievement_payday));
    EXPECT_EQ(local().BestScore(IdOf(Ids::leaderboard_stageranking)), 7);
}

TEST_F(GamesServicesManagerTest, AFileThatCannotBeWrittenOrReadIsReportedAndTheGameGoesOn) {
    SignIn();
    // The inner folder is needed as well: it makes the path a folder with content, which no file
    // can simply replace.
    fs::create_directories(file() / "in the way");  // a folder where the file goes
    bool answered = false;
    manager().UnlockAchievement(Ids::achievement_payday, [&](bool success) { answered = success; });
    RunFrame();
    // The unlock is answered with success although saving failed, so the callback tells of the
    // unlock and not of the file.
    EXPECT_TRUE(answered);
    EXPECT_TRUE(log().Contains("games services not saved"));
    EXPECT_TRUE(Unlocked(Ids::achievement_payday));  // kept for this session

    // The folder has content, so remove() would fail on it; remove_all() clears the path for the
    // broken file.
    fs::remove_all(file());
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before the next service reads it.
    std::ofstream(file()) << "{\"unlocked\": [";
    Restart();
    // This call builds the new service and so reads the file. The two checks below depend on it
    // having run.
    EXPECT_TRUE(UnlockedKeys().empty());
    EXPECT_TRUE(log().Contains(file().string() + ": "));
    EXPECT_FALSE(fs::exists(file()));  // set aside, not lost
}

}  // namespace

namespace {

class GamesServicesScreenTest : public GameTest {};

TEST_F(GamesServicesScreenTest, TheScreensListEveryAchievementLockedOrUnlockedAndTheBestStageAndClose) {
    StartIn("GamesServicesShowcase");
    // The cast to a reference throws if the scene runs on another service, which ends the test
    // here instead of later on a null pointer.
    auto& service = dynamic_cast<engine::LocalGamesServices&>(Managers::GamesServices().service());
    service.Authenticate({});
    RunFrame();
    Managers::GamesServices().UnlockAchievement(GamesServicesIds::achievement_payday);
    Managers::GamesServices().ReportLeaderboard(GamesServicesIds::leaderboard_stageranking, 12, {});
    RunFrame();

    // Finds the screen anew on each call, because screens are closed and replaced during the test.
    // Without a screen the list is empty.
    const auto rows = [&] {
        std::vector<std::pair<std::string, bool>> shown;
        engine::GameObject* screen = world().Find("UI_GamesServicesScreen");
        if (!screen) return shown;
        for (engine::Transform* row : screen->transform.Find("Panel/Rows")->children())
            shown.emplace_back(row->Find("Title")->gameObject().GetComponent<engine::Text>()->text,
                               row->Find("Unlocked")->gameObject().activeSelf());
        return shown;
    };
    Managers::GamesServices().ShowAchievementUI();
    std::vector<std::pair<std::string, bool>> expected;
    for (const auto& entry : service.achievements()) expected.emplace_back(entry.title, service.IsUnlocked(entry.id));
    EXPECT_EQ(rows(), expected);
    // Makes sure that the comparison above covered both states: one unlocked row among locked
    // ones.
    EXPECT_EQ(std::ranges::count(expected, true, &std::pair<std::string, bool>::second), 1);

    world().Find("UI_GamesServicesScreen")->GetComponent<GamesServicesScreen>()->OnClickMessage("Close");
    RunFrame();
    EXPECT_EQ(CountNamed("UI_GamesServicesScreen"), 0);

    Managers::GamesServices().ShowAchievementUI();
    Managers::GamesServices().ShowAllLeaderboardUI();  // replaces the one shown
    // The replaced screen is counted only after a frame, by which time it must be gone.
    RunFrame();
    EXPECT_EQ(CountNamed("UI_GamesServicesScreen"), 1);
    // The leaderboard screen has a single row, and its mark is on because a score is recorded.
    EXPECT_EQ(rows(), (std::vector<std::pair<std::string, bool>>{{service.leaderboards().front().title, true}}));
    engine::Transform* row = world().Find("UI_GamesServicesScreen")->transform.Find("Panel/Rows")->children().front();
    EXPECT_EQ(row->Find("Detail")->gameObject().GetComponent<engine::Text>()->text, "Stage 12");
}

}  // namespace
