/*
 * Decides which achievements the player's progress has earned and reports them, along with
 * leaderboard scores, to a games service. A constant table ties each achievement to a kind of
 * check, a function that reads progress from GameManager and a threshold; CheckUnlock walks it for
 * one kind. Keys become service identifiers through a map filled from the settings in the
 * constructor. Login works on its own path and unlocks one achievement at the first connection.
 */
#include "game/services/GamesServicesManager.h"

#include "engine/Engine.h"
#include "engine/platform/ServiceSettings.h"
#include "engine/platform/services/LocalGamesServices.h"
#include "game/core/Log.h"
#include "game/progress/GameManager.h"
#include "game/services/GamesServicesIds.h"
#include "game/services/GamesServicesScreen.h"


namespace {

using Check = GamesServicesManager::Check;
using Counter = int PlayerData::Achievements::*;

// Index 1 is episode 1. A list too short to hold it counts as stage 0, which is below every stage
// threshold.
int BestStageOfEpisode1(const GameManager& game) {
    const std::vector<int>& best = game.BestStage();
    return best.size() > 1 ? best[1] : 0;
}

// Makes a plain function out of a pointer to a counter, so that counters fit the same function
// pointer in the rule table as the other progress sources.
template <Counter counter>
int CountOf(const GameManager& game) {
    return game.Achieve().*counter;
}

// Gives 1 for a filled slot and 0 for an empty one, so it can be compared with a threshold of 1. A
// skill id of 0 means empty, and a slot beyond the end of the list counts as empty too.
template <std::size_t slot>
int SlotFilled(const GameManager& game) {
    const std::vector<int>& equipped = game.EquippedSkills();
    return slot < equipped.size() && equipped[slot] != 0 ? 1 : 0;
}

// One achievement and its condition: it is earned when progress returns atLeast or more, so the
// jar achievement is reported at exactly 50 jars.
struct Rule {
    Check check;
    std::string_view key;
    int (*progress)(const GameManager&);
    int atLeast;
};

// Stage achievements read the best stage of episode 1, whichever episode is played; skill
// achievements look at which equip slots are filled, not at how many skills are owned.
constexpr Rule kRules[] = {
    {Check::Stage, GamesServicesIds::achievement_beginners_first_step, BestStageOfEpisode1, 1},
    {Check::Stage, GamesServicesIds::achievement_steady_progress, BestStageOfEpisode1, 5},
    {Check::Stage, GamesServicesIds::achievement_skill_or_luck, BestStageOfEpisode1, 8},
    {Check::Stage, GamesServicesIds::achievement_the_eager_clicker, BestStageOfEpisode1, 10},
    {Check::Stage, GamesServicesIds::achievement_acrobatic_clown, BestStageOfEpisode1, 15},
    {Check::Stage, GamesServicesIds::achievement_attack_of_the_adventurer, BestStageOfEpisode1, 20},
    {Check::Stage, GamesServicesIds::achievement_infinite_jump, BestStageOfEpisode1, 25},
    {Check::Stage, GamesServicesIds::achievement_cimber, BestStageOfEpisode1, 28},
    {Check::Stage, GamesServicesIds::achievement_beginning_of_a_legend, BestStageOfEpisode1, 30},
    {Check::Collection, GamesServicesIds::achievement_jar_destroyer, CountOf<&PlayerData::Achievements::OpenJarsCount>,
     50},
    {Check::Collection, GamesServicesIds::achievement_payday, CountOf<&PlayerData::Achievements::OpenTreasureCount>, 1},
    {Check::Collection, GamesServicesIds::achievement_gold_collector, CountOf<&PlayerData::Achievements::GoldTotal>,
     10000},
    {Check::Monster, GamesServicesIds::achievement_slime_nemesis, CountOf<&PlayerData::Achievements::KillSlimeCount>,
     100},
    {Check::Monster, GamesServicesIds::achievement_mushroom_soups_secret_ingredient,
     CountOf<&PlayerData::Achievements::kIllMushroomCount>, 200},
    {Check::Monster, GamesServicesIds::achievement_wolves_nightmare, CountOf<&PlayerData::Achievements::KillWolfCount>,
     30},
    {Check::Monster, GamesServicesIds::achievement_giant_problem_solver,
     CountOf<&PlayerData::Achievements::KillOgreCount>, 30},
    {Check::Skill, GamesServicesIds::achievement_first_skill, SlotFilled<0>, 1},
    {Check::Skill, GamesServicesIds::achievement_epiphany_of_latent_power, SlotFilled<1>, 1},
    {Check::Skill, GamesServicesIds::achievement_another_skill, SlotFilled<2>, 1},
    {Check::Skill, GamesServicesIds::achievement_master_of_talent, SlotFilled<3>, 1},
};

// Adds to the map without clearing it, so achievements and leaderboards can share it; a repeated
// key takes the later id. Anything but an array is ignored, and so is an entry lacking a string
// "key" or "id". The is_object test has to come first, because value throws on other JSON types.
void AddIds(const nlohmann::ordered_json& list, std::map<std::string, std::string, std::less<>>& ids) {
    if (!list.is_array()) return;
    for (const auto& each : list)
        if (each.is_object() && each.value("key", nlohmann::ordered_json()).is_string() &&
            each.value("id", nlohmann::ordered_json()).is_string())
            ids[each["key"].get<std::string>()] = each["id"].get<std::string>();
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

GamesServicesManager::GamesServicesManager(std::unique_ptr<engine::IGamesServices> service,
                                           const nlohmann::ordered_json& settings, GameManager& game)
    : m_service(std::move(service)), m_game(game) {
    // An absent list becomes a null value, which AddIds ignores. The settings themselves must be a
    // JSON object, since value throws otherwise.
    AddIds(settings.value("achievements", nlohmann::ordered_json()), m_ids);
    AddIds(settings.value("leaderboards", nlohmann::ordered_json()), m_ids);
}

std::unique_ptr<GamesServicesManager> GamesServicesManager::CreateLocal(GameManager& game) {
    engine::Engine& engine = engine::Engine::Current();
    const nlohmann::ordered_json settings = engine.serviceSettings().Of("GamesServices");
    auto service = std::make_unique<engine::LocalGamesServices>(engine.dataDirectory() / "GamesServices.json",
                                                                settings, engine.dispatcher(), engine.logger());
    // The captured reference stays valid after the move below: only the unique_ptr changes hands,
    // and the service keeps its place on the heap. The lambda is stored in that same service.
    service->presenter = [&local = *service](engine::LocalGamesServices::Screen screen) {
        GamesServicesScreen::Open(local, screen);
    };
    return std::make_unique<GamesServicesManager>(std::move(service), settings, game);
}

// An unknown key is logged in red and returned unchanged, so callers always have something to pass
// on.
std::string GamesServicesManager::IdOf(std::string_view key) const {
    if (const auto id = m_ids.find(key); id != m_ids.end()) return id->second;
    // The service refuses it.
    Log::Show("GamesServices : no id for " + std::string(key), Log::ColorType::Red);
    return std::string(key);
}

void GamesServicesManager::Login() {
    // The answer may arrive after this manager has been destroyed, so the callback holds a weak
    // reference and locks it before using the manager. The result is logged either way.
    std::weak_ptr<GamesServicesManager*> self = m_self;
    m_service->Authenticate([self](bool success) {
        Log::Show(std::string("GamesServices Login : ") + TrueOrFalse(success), Log::ColorType::Green);
        const auto alive = self.lock();
        if (!alive) return;
        GamesServicesManager& manager = **alive;
        // True means an earlier login already did this. The flag is set before the unlock is sent,
        // so a second login answer does not send it again.
        if (manager.m_game.FirstConnection()) return;
        manager.m_game.SetFirstConnection(true);
        manager.UnlockAchievement(GamesServicesIds::achievement_beginners_first_step, [](bool) {
            Log::Show(GamesServicesIds::achievement_beginners_first_step, Log::ColorType::Green);
        });
    });
}

// An unlock is a progress report of 100.0. Nothing here remembers earlier unlocks, so the same
// achievement may be reported many times.
void GamesServicesManager::UnlockAchievement(std::string_view key, Done onUnlocked) {
    m_service->ReportProgress(IdOf(key), 100.0, std::move(onUnlocked));
}

void GamesServicesManager::ReportLeaderboard(std::string_view key, std::int64_t score, Done onReported) {
    m_service->ReportScore(score, IdOf(key), std::move(onReported));
}

// Reports every rule of this kind that is met, not just the newly met ones. With a best stage of
// 10, the rules for stages 1, 5, 8 and 10 are all reported, and the one for 15 is not.
void GamesServicesManager::CheckUnlock(Check check) {
    for (const Rule& rule : kRules)
        if (rule.check == check && rule.progress(m_game) >= rule.atLeast) UnlockAchievement(rule.key);
}

void GamesServicesManager::CheckUnlockAchievementAll() {
    // The kinds are listed by hand, so a new Check value must be added here to be covered.
    for (Check check : {Check::Stage, Check::Collection, Check::Monster, Check::Skill}) CheckUnlock(check);
}

// These four let the game test only the kind of progress that has just changed.
void GamesServicesManager::CheckUnlockAchievementStageClear() { CheckUnlock(Check::Stage); }
void GamesServicesManager::CheckUnlockAchievementColleciton() { CheckUnlock(Check::Collection); }
void GamesServicesManager::CheckUnlockAchievementDestroyMonster() { CheckUnlock(Check::Monster); }
void GamesServicesManager::CheckUnlockAchievementLearnSkill() { CheckUnlock(Check::Skill); }
