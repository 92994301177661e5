/*
 * Holds the compile-time keys by which game code refers to achievements and the leaderboard.
 * GamesServicesManager looks a key up in the map it builds from the settings and passes the
 * identifier found there to the service. The views point at string literals, so they can be stored
 * or captured freely.
 */
#pragma once

#include <string_view>

// The game's names for its achievements and its leaderboard. The games-services settings
// (content/Settings/GamesServices.json) give each its identifier in the service account.
namespace GamesServicesIds {
// Reached in two ways: by the stage rule at stage 1, and by GamesServicesManager::Login on the
// first connection.
inline constexpr std::string_view achievement_beginners_first_step = "achievement_beginners_first_step";
inline constexpr std::string_view achievement_steady_progress = "achievement_steady_progress";
inline constexpr std::string_view achievement_skill_or_luck = "achievement_skill_or_luck";
inline constexpr std::string_view achievement_the_eager_clicker = "achievement_the_eager_clicker";
inline constexpr std::string_view achievement_acrobatic_clown = "achievement_acrobatic_clown";
inline constexpr std::string_view achievement_attack_of_the_adventurer = "achievement_attack_of_the_adventurer";
inline constexpr std::string_view achievement_infinite_jump = "achievement_infinite_jump";
// The text is matched exactly against "key" in the settings, so a spelling can only be changed in
// both places together.
inline constexpr std::string_view achievement_cimber = "achievement_cimber";
inline constexpr std::string_view achievement_beginning_of_a_legend = "achievement_beginning_of_a_legend";
inline constexpr std::string_view achievement_jar_destroyer = "achievement_jar_destroyer";
inline constexpr std::string_view achievement_payday = "achievement_payday";
inline constexpr std::string_view achievement_gold_collector = "achievement_gold_collector";
inline constexpr std::string_view achievement_slime_nemesis = "achievement_slime_nemesis";
inline constexpr std::string_view achievement_mushroom_soups_secret_ingredient =
    "achievement_mushroom_soups_secret_ingredient";
inline constexpr std::string_view achievement_wolves_nightmare = "achievement_wolves_nightmare";
inline constexpr std::string_view achievement_giant_problem_solver = "achievement_giant_problem_solver";
// This key and the three after it belong to equip slots 0 to 3, in that order.
inline constexpr std::string_view achievement_first_skill = "achievement_first_skill";
inline constexpr std::string_view achievement_epiphany_of_latent_power = "achievement_epiphany_of_latent_power";
inline constexpr std::string_view achievement_another_skill = "achievement_another_skill";
inline constexpr std::string_view achievement_master_of_talent = "achievement_master_of_talent";
// Shares one id map with the achievements, so its text must differ from all of theirs.
inline constexpr std::string_view leaderboard_stageranking = "leaderboard_stageranking";
}  // namespace GamesServicesIds
