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

// What a room is for; only Default ... BosstMonster have a room behaviour.
enum class RoomType {
    Default = 0, Obstacle = 1, BasicMonster = 2, EliteMonster = 3, BosstMonster = 4, Recovery = 5, Hidden = 6, Shop = 7
};

// The way the hero faces when it enters a room.
enum class Direction { Left = 0, Right = 1 };

// What a portal does when the hero touches it.
enum class PortalType { Appear = 0, Disappear = 1 };

// The hero's three probes: the rays ahead, the box under the feet and the box behind.
enum class RayDirection { Front = 0, Down = 1, Back = 2 };

// What a UI_EventHandler callback answers to.
enum class UIEvent { Click = 0, Pressed = 1, PointerDown = 2, PointerUp = 3 };

// Which of the hero's colliders reported a contact.
enum class CharacterColliderType { Body = 0, SpineAttack = 1 };

// What a probe hit: nothing, a solid collider or a trigger.
enum class CollisionType { None = 0, Collision = 1, Trigger = 2 };

// The kinds of loot a run gathers.
enum class TreasureType { Gold = 0, PowerPoint = 1, Gem = 2, Ruby = 3, Amber = 4, Emerald = 5 };

// How an offer is paid for, and what it gives.
enum class ECurrencyType { None = 0, AD = 1, Money = 2, Gem = 3, Gold = 4, Bundle = 5 };

// The attacks that have a hit box of their own: the three basic attacks, then four levels of
// each skill family.
enum class AttackMotionTypes {
    GroundAttack = 0, JumpAttack = 1, SlipAttack = 2,
    StingAttackSkillFromGround_Lv1 = 3, StingAttackSkillFromGround_Lv2 = 4,
    StingAttackSkillFromGround_Lv3 = 5, StingAttackSkillFromGround_Lv4 = 6,
    StingAttackSkillFromJump_Lv1 = 7, StingAttackSkillFromJump_Lv2 = 8,
    StingAttackSkillFromJump_Lv3 = 9, StingAttackSkillFromJump_Lv4 = 10,
    StingAttackSkillFromSlip_Lv1 = 11, StingAttackSkillFromSlip_Lv2 = 12,
    StingAttackSkillFromSlip_Lv3 = 13, StingAttackSkillFromSlip_Lv4 = 14,
    ContinuousAttackSkillFromGround_Lv1 = 15, ContinuousAttackSkillFromGround_Lv2 = 16,
    ContinuousAttackSkillFromGround_Lv3 = 17, ContinuousAttackSkillFromGround_Lv4 = 18,
    ContinuousAttackSkillFromJump_Lv1 = 19, ContinuousAttackSkillFromJump_Lv2 = 20,
    ContinuousAttackSkillFromJump_Lv3 = 21, ContinuousAttackSkillFromJump_Lv4 = 22,
    ContinuousAttackSkillFromSlip_Lv1 = 23, ContinuousAttackSkillFromSlip_Lv2 = 24,
    ContinuousAttackSkillFromSlip_Lv3 = 25, ContinuousAttackSkillFromSlip_Lv4 = 26,
    DownwardStrikeFromGround_Lv1 = 27, DownwardStrikeFromGround_Lv2 = 28,
    DownwardStrikeFromGround_Lv3 = 29, DownwardStrikeFromGround_Lv4 = 30,
};

// The names the data tables use for these values, in value order.
inline constexpr std::array<std::string_view, 8> kRoomTypeNames = {
    "Default", "Obstacle", "BasicMonster", "EliteMonster", "BosstMonster", "Recovery", "Hidden", "Shop"};
inline constexpr std::array<std::string_view, 2> kDirectionNames = {"Left", "Right"};
inline constexpr std::array<std::string_view, 6> kCurrencyTypeNames = {"None", "AD", "Money", "Gem", "Gold", "Bundle"};
inline constexpr std::array<std::string_view, 31> kAttackMotionTypeNames = {
    "GroundAttack", "JumpAttack", "SlipAttack",
    "StingAttackSkillFromGround_Lv1", "StingAttackSkillFromGround_Lv2",
    "StingAttackSkillFromGround_Lv3", "StingAttackSkillFromGround_Lv4",
    "StingAttackSkillFromJump_Lv1", "StingAttackSkillFromJump_Lv2",
    "StingAttackSkillFromJump_Lv3", "StingAttackSkillFromJump_Lv4",
    "StingAttackSkillFromSlip_Lv1", "StingAttackSkillFromSlip_Lv2",
    "StingAttackSkillFromSlip_Lv3", "StingAttackSkillFromSlip_Lv4",
    "ContinuousAttackSkillFromGround_Lv1", "ContinuousAttackSkillFromGround_Lv2",
    "ContinuousAttackSkillFromGround_Lv3", "ContinuousAttackSkillFromGround_Lv4",
    "ContinuousAttackSkillFromJump_Lv1", "ContinuousAttackSkillFromJump_Lv2",
    "ContinuousAttackSkillFromJump_Lv3", "ContinuousAttackSkillFromJump_Lv4",
    "ContinuousAttackSkillFromSlip_Lv1", "ContinuousAttackSkillFromSlip_Lv2",
    "ContinuousAttackSkillFromSlip_Lv3", "ContinuousAttackSkillFromSlip_Lv4",
    "DownwardStrikeFromGround_Lv1", "DownwardStrikeFromGround_Lv2",
    "DownwardStrikeFromGround_Lv3", "DownwardStrikeFromGround_Lv4"};

}  // namespace EnumTypes
