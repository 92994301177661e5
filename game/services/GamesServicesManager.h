#pragma once

#include "engine/platform/services/IGamesServices.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class GameManager;

// Connects the game to the games service: the player's sign-in, the achievements earned by
// the player record's progress, and the leaderboard of the best stage. Achievements and
// leaderboards are named by their GamesServicesIds keys; the settings map each key to the
// service's identifier. Nothing is queued while signed out: such reports fail, and every
// later check reports again everything that holds.
class GamesServicesManager {
public:
    using Done = engine::IGamesServices::Done;

    // `settings`: the games-services settings, whose "achievements" and "leaderboards" give
    // each key its "id".
    GamesServicesManager(std::unique_ptr<engine::IGamesServices> service, const nlohmann::ordered_json& settings,
                         GameManager& game);

    // On the running engine's local games service, its file beside the save.
    static std::unique_ptr<GamesServicesManager> CreateLocal(GameManager& game);

    // Signs in; whatever the result, the first sign-in of an installation sets FirstConnection
    // (stored with the next save) and unlocks the first-step achievement.
    void Login();
    void UnlockAchievement(std::string_view key, Done onUnlocked = {});
    void ReportLeaderboard(std::string_view key, std::int64_t score, Done onReported);
    void ShowAchievementUI() { m_service->ShowAchievementsUI(); }
    void ShowAllLeaderboardUI() { m_service->ShowLeaderboardUI(); }

    // Each unlocks every achievement of its kind whose condition holds now.
    void CheckUnlockAchievementAll();
    void CheckUnlockAchievementStageClear();
    void CheckUnlockAchievementColleciton();
    void CheckUnlockAchievementDestroyMonster();
    void CheckUnlockAchievementLearnSkill();

    engine::IGamesServices& service() { return *m_service; }

    enum class Check { Stage, Collection, Monster, Skill };

private:
    void CheckUnlock(Check check);
    // The service's identifier of `key`; the key itself (logged) when the settings have none.
    std::string IdOf(std::string_view key) const;

    std::unique_ptr<engine::IGamesServices> m_service;
    std::map<std::string, std::string, std::less<>> m_ids;
    GameManager& m_game;
    // Answers that arrive after the manager is gone find this expired.
    std::shared_ptr<GamesServicesManager*> m_self = std::make_shared<GamesServicesManager*>(this);
};
