#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The phone platform's games service: the player's sign-in, achievements and leaderboards, and
// the service's own screens of them. Every report answers on the main thread, at a later frame.
class IGamesServices {
public:
    using Done = std::function<void(bool success)>;

    virtual ~IGamesServices() = default;

    // Signs the player in, showing the service's sign-in screen when it needs one.
    virtual void Authenticate(Done done) = 0;
    // Reports `percent` progress of achievement `id`; 100 unlocks it. Fails while signed out.
    virtual void ReportProgress(const std::string& id, double percent, Done done) = 0;
    // Submits `score` to leaderboard `id`, which keeps the best. Fails while signed out.
    virtual void ReportScore(std::int64_t score, const std::string& id, Done done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

}  // namespace engine
