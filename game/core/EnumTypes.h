#pragma once

#include <array>
#include <string_view>

// Enumerations shared across the game.
namespace EnumTypes {

// The seven sound channels; Max is their count.
enum class Sound { Bgm = 0, Effect = 1, UI = 2, Speech = 3, EffectLoop = 4, PlayerMovement = 5, Monster = 6, Max = 7 };

// Each scene type's name is also the name of the scene it loads.
enum class SceneType { None = 0, TitleScene = 1, LobbyScene = 2, MainMenuScene = 3, GameScene = 4, JumpMapScene = 5 };

inline constexpr std::array<std::string_view, static_cast<std::size_t>(Sound::Max)> kSoundNames = {
    "Bgm", "Effect", "UI", "Speech", "EffectLoop", "PlayerMovement", "Monster"};

inline constexpr std::array<std::string_view, 6> kSceneTypeNames = {
    "None", "TitleScene", "LobbyScene", "MainMenuScene", "GameScene", "JumpMapScene"};

constexpr std::string_view ToString(Sound sound) { return kSoundNames.at(static_cast<std::size_t>(sound)); }
constexpr std::string_view ToString(SceneType type) { return kSceneTypeNames.at(static_cast<std::size_t>(type)); }

}  // namespace EnumTypes
