#pragma once

#include "engine/platform/services/IGamesServices.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Logger;
class MainThreadDispatcher;

// The games service of a desktop build: the player's unlocked achievements and best scores are
// kept in a JSON file of their own beside the save, replaced atomically on each change, so that
// a failed write is reported and loses nothing of the save. Sign-in succeeds unless the
// settings say "signIn": "fails"; while signed out every report fails and nothing is kept.
// The catalogue is the service account's: settings "achievements" and "leaderboards", lists of
// {"id", "title"} in the order the screens show them.
class LocalGamesServices final : public IGamesServices {
public:
    enum class Screen { Achievements, Leaderboard };
    struct Entry {
        std::string id;
        std::string title;
    };

    LocalGamesServices(std::filesystem::path file, const nlohmann::ordered_json& settings,
                       MainThreadDispatcher& dispatcher, Logger& log);

    void Authenticate(Done done) override;
    void ReportProgress(const std::string& id, double percent, Done done) override;
    void ReportScore(std::int64_t score, const std::string& id, Done done) override;
    void ShowAchievementsUI() override { Show(Screen::Achievements); }
    void ShowLeaderboardUI() override { Show(Screen::Leaderboard); }

    bool signedIn() const { return m_signedIn; }
    bool IsUnlocked(const std::string& id) const { return m_unlocked.contains(id); }
    std::optional<std::int64_t> BestScore(const std::string& id) const;
    const std::vector<Entry>& achievements() const { return m_achievements; }
    const std::vector<Entry>& leaderboards() const { return m_leaderboards; }

    // Draws the service's screens (the game's UI); without one they are only logged.
    std::function<void(Screen)> presenter;

private:
    void Load();
    void Store();
    void Show(Screen screen);
    // Answers `done` at the start of the next frame.
    void Answer(Done done, bool success);
    // A report the service takes: signed in, and `id` in `catalogue`; otherwise it is logged.
    bool Accepts(const std::vector<Entry>& catalogue, const std::string& id, const char* kind) const;

    std::filesystem::path m_file;
    bool m_signInFails;
    std::vector<Entry> m_achievements;
    std::vector<Entry> m_leaderboards;
    MainThreadDispatcher& m_dispatcher;
    Logger& m_log;
    bool m_signedIn = false;
    std::set<std::string> m_unlocked;
    std::map<std::string, std::int64_t> m_best;
};

}  // namespace engine
