/*
 * Maps each button message to a call on the games service and shows the outcomes in a status line.
 * PlayProgress is the involved one: it copies the player record, raises a few values, runs the
 * achievement check and the leaderboard report on them, then restores the copy.
 */
#include "game/showcase/GamesServicesShowcase.h"

#include "engine/content/TemplateFields.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/services/GamesServicesIds.h"
#include "game/services/GamesServicesManager.h"

void GamesServicesShowcase::ReadFields(const engine::TemplateFields& fields) {
    BaseScene::ReadFields(fields);
    fields.Read("_status", _status);
}

void GamesServicesShowcase::Status(const std::string& text) {
    if (_status) _status->text = text;
}

void GamesServicesShowcase::OnClickMessage(std::string_view message) {
    GamesServicesManager& services = Managers::GamesServices();
    if (message == "SignIn") {
        Status("Signing in...");
        // The answer may come after the scene has closed, so the callback holds a weak reference
        // and then does nothing.
        services.service().Authenticate([weak = engine::Weak<GamesServicesShowcase>(this)](bool success) {
            if (weak) weak->Status(success ? "Signed in" : "Sign-in failed");
        });
    } else if (message == "PlayProgress") {
        PlayProgress();
    } else if (message == "Achievements") {
        services.ShowAchievementUI();
    } else if (message == "Leaderboard") {
        services.ShowAllLeaderboardUI();
    }
}

void GamesServicesShowcase::PlayProgress() {
    GameManager& game = Managers::Game();
    const PlayerData played = game.SaveData();  // given back below, so that no save keeps the made-up progress
    std::vector<int> best = game.BestStage();
    // Only ever raises the record: a best of 4 becomes 10, a best of 14 stays. A list without an
    // entry 1 is left alone and reports 0 below.
    if (best.size() > 1) best[1] = std::max(best[1], 10);
    game.SetBestStage(best);
    PlayerData::Achievements achieve = game.Achieve();
    // These are minimums as well: 12 wolves become 30, 45 stay 45.
    achieve.OpenTreasureCount = std::max(achieve.OpenTreasureCount, 1);
    achieve.KillWolfCount = std::max(achieve.KillWolfCount, 30);
    game.SetAchieve(achieve);
    std::vector<int> equipped = game.EquippedSkills();
    // Fills the first slot only when it holds 0, so a skill already equipped there is kept.
    if (!equipped.empty() && equipped[0] == 0) equipped[0] = 1;
    game.SetEquippedSkills(equipped);
    GamesServicesManager& services = Managers::GamesServices();
    // Must stay between the changes above and the restore below, or the check would see the real
    // progress.
    services.CheckUnlockAchievementAll();
    services.ReportLeaderboard(GamesServicesIds::leaderboard_stageranking, best.size() > 1 ? best[1] : 0,
                               [weak = engine::Weak<GamesServicesShowcase>(this)](bool success) {
                                   if (weak) weak->Status(success ? "Progress reported" : "Not signed in: refused");
                               });
    // The report's callback may still be pending here; it touches only the status text, not the
    // record.
    game.SaveData() = played;
}
