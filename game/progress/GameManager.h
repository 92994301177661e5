#pragma once

#include "engine/core/Listeners.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "game/character/CharacterPassive.h"
#include "game/core/EnumTypes.h"
#include "game/data/GSSO_StageData.h"
#include "game/progress/PlayerData.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

class AbsBaseStage;
class CharacterController;
class CharacterStat;
class MainCameraController;

// The one place through which the game reads and changes the player's progress and the state of
// the current run, and which picks and builds the room of each stage. Setters do not save:
// callers call SaveGame when they want a change on disk.
class GameManager {
public:
    using Treasure = std::map<EnumTypes::TreasureType, int>;

    // Run state, reset by the game scene's start-up unless noted.
    bool IsRevive = false;               // the hero has been revived once in this run
    int GameOverAccumForAds = 0;         // result screens since the last interstitial (kept across runs)
    float GamePlayTimeAccumForAds = 0;   // unscaled seconds on the game screen (kept across runs)
    int HealingPopupShowCount = 0;       // healing offers shown in this run
    bool IsGameOver = false;             // the hero has died in this run
    bool CanInputButton = false;         // the HUD's buttons are accepted
    int MonsterKillCount = 0;            // monsters killed (kept across runs)
    int StageIndex = 0;                  // position of the current stage in the episode's stageIDs
    int m_CurrentLevel = 1;              // the hero's level within runs (kept across runs)

    // Experience and the in-run level. The thresholds are totals: level L is left at 100 x L
    // experience in all, and 25 is the top level. No game event grants experience yet.
    static constexpr std::array<int, 25> wxperiencePerLevel = [] {
        std::array<int, 25> totals{};
        for (std::size_t k = 1; k <= totals.size(); ++k) totals[k - 1] = 100 * static_cast<int>(k);
        return totals;
    }();
    // Called once per level gained.
    engine::Listeners<> SkillLevelUpAction;

    // The hero of the current scene and the camera that follows it; empty outside a run.
    engine::Weak<::CharacterController> CharacterController;
    engine::Weak<::MainCameraController> MainCameraController;

    void SetSavePath(std::filesystem::path path) { _savePath = std::move(path); }
    const std::filesystem::path& SavePath() const { return _savePath; }

    // Rewrites the save file whole (never during a trial of one room). A failure is shown on the terminal as well as in the log,
    // and the game goes on.
    void SaveGame();
    // Saves whose progress did not reach the file.
    int SaveFailures() const { return _saveFailures; }
    // True when the save file was read. False when the caller should write one at once: there
    // was none, or it was unreadable (then it is set aside and the backup or the first-run
    // values are loaded), or values in it had to be mended (then the file as it was is set
    // aside). A value of the wrong type is taken from the backup where that has a good one; an
    // unreadable backup is set aside too.
    bool LoadGame();
    // Once after each load, when the tables are there: mends every loaded value the game
    // cannot use (to the backup's value where that one is usable), naming the key and the value.
    void FitToTables();

    PlayerData& SaveData() { return _playerData; }
    // Bonuses of the passive skills, added to the hero's stats when it is created.
    CharacterPassive& Passive() { return _passive; }

    int SelectJobType() const { return _playerData.SelectJobType; }
    void SetSelectJobType(int value) { _playerData.SelectJobType = value; }
    PlayerData::Achievements Achieve() const { return _playerData.Achieve; }
    void SetAchieve(const PlayerData::Achievements& value) { _playerData.Achieve = value; }
    const std::vector<int>& LearnedSkillIDs() const { return _playerData.LearnedSkillIDs; }
    void SetLearnedSkillIDs(std::vector<int> value) { _playerData.LearnedSkillIDs = std::move(value); }
    const std::vector<int>& EquippedSkills() const { return _playerData.EquippedSkills; }
    void SetEquippedSkills(std::vector<int> value) { _playerData.EquippedSkills = std::move(value); }
    bool FirstConnection() const { return _playerData.FirstConnection; }
    void SetFirstConnection(bool value) { _playerData.FirstConnection = value; }
    bool TutorialReward() const { return _playerData.TutorialReward; }
    void SetTutorialReward(bool value) { _playerData.TutorialReward = value; }
    int CharacterLevel() const { return _playerData.CharacterLevel; }
    void SetCharacterLevel(int value) { _playerData.CharacterLevel = value; }
    const std::vector<int>& BestStage() const { return _playerData.BestStage; }
    void SetBestStage(std::vector<int> value) { _playerData.BestStage = std::move(value); }
    int Gold() const { return _playerData.Gold; }
    void SetGold(int value) { _playerData.Gold = value; }
    int PowerPoint() const { return _playerData.PowerPoint; }
    void SetPowerPoint(int value) { _playerData.PowerPoint = value; }
    int Gem() const { return _playerData.Gem; }
    void SetGem(int value) { _playerData.Gem = value; }
    int Energy() const { return _playerData.Energy; }
    void SetEnergy(int value) { _playerData.Energy = value; }
    int GoldAdWatchCount() const { return _playerData.GoldAdWatchCount; }
    void SetGoldAdWatchCount(int value) { _playerData.GoldAdWatchCount = value; }
    const std::vector<std::string>& PurchasedProducts() const { return _playerData.PurchasedProducts; }
    void SetPurchasedProducts(std::vector<std::string> value) { _playerData.PurchasedProducts = std::move(value); }
    bool IsBGMSound() const { return _playerData.BGMSound; }
    void SetIsBGMSound(bool value) { _playerData.BGMSound = value; }
    bool IsEffectSound() const { return _playerData.EffectSound; }
    void SetIsEffectSound(bool value) { _playerData.EffectSound = value; }
    bool IsVibration() const { return _playerData.VibrationSetting; }
    void SetIsVibration(bool value) { _playerData.VibrationSetting = value; }
    int BestEpisode() const { return _playerData.BestEpisode; }
    void SetBestEpisode(int value) { _playerData.BestEpisode = ClampToEpisodes(value); }

    // The episode being played or selected in the lobby.
    int CurrentEpisode() const { return _currentEpisode; }
    void SetCurrentEpisode(int value) { _currentEpisode = ClampToEpisodes(value); }

    // Makes the coming runs trials of the room `roomID` alone, as it plays in its episode: the
    // tables, kept across scene loads, are narrowed to it (GSSO_StageData::NarrowToRoom), its
    // episode becomes the current one, and nothing is saved from here on, since the narrowed
    // tables would mend the record and clearing the one room would unlock the next episode.
    // False (and why) when the table has no such room.
    bool StartRoomTrial(int roomID, std::string& problem);

    int CurrentLevel() const { return m_CurrentLevel; }
    int GetExperience() const { return m_SkillExp; }
    // Adds `amount`, then gains a level if its threshold is reached.
    void GainExperience(int amount, bool& isLevelUp);
    // Gains one level (LevelUp) when the experience reaches the current level's threshold;
    // at most one level per call, none at the top level.
    bool CheckLevelUp();
    // Raises the in-run level and the hero level (CharacterLevel, not saved here) by one.
    void LevelUp();
    // Damage is worked out by whoever takes a hit (the hero, each monster kind): always 0.
    int CalculateDamage(const CharacterStat& stat) const;

    // Pausing stops game time and the HUD's buttons; resuming gives both back.
    bool Pause() const { return m_IsPause; }
    void SetPause(bool value);
    // The hero, when there is one, starts running again, or stops where it stands.
    void GamePlay();
    void GameStop();

    // Every stage of the current episode has been cleared.
    bool IsEpsoideClear() const;

    // Loot gained in this run, one entry per kind.
    Treasure& PlayingGameTotalTreasure() { return m_PlayingGameTotalTreasure; }
    void SetPlayingGameTotalTreasure(Treasure value) { m_PlayingGameTotalTreasure = std::move(value); }

    // The room for a stage of the run: a room of the stage's group not used earlier in the run,
    // recorded as used. Null (and logged) when the stage, its group or a fresh room is missing.
    const RoomData* GetRoomData(int epsodieIndex, int stageIndex, bool deduplication);
    // Any room of the stage's group, not recorded.
    const RoomData* GetRoomData(int epsodieIndex, int stageIndex) { return GetRoomData(epsodieIndex, stageIndex, false); }
    void ClearVisitedRooms() { m_VisitedRooms.clear(); }

    // Builds the room for a stage of the run, or the room with this ID; null when it cannot be
    // built (the reason is logged).
    AbsBaseStage* CreateStage(int epsodieIndex, int stageIndex);
    AbsBaseStage* CreateStage(int roomID);
    // The scene's hero, made from "Game/Character" unless one exists, placed at `position`.
    void CreatePlayer(engine::Vec3 position);
    // Takes the follower of the scene's main camera (none when the scene has no such camera).
    void TakeMainCameraController();

private:
    // Makes the record the one read from `file` over the first-run values, taking what cannot
    // be read from `backup` (null: none), and reports what was mended; true when nothing was.
    bool Apply(const nlohmann::ordered_json& json, const nlohmann::ordered_json* backup, const std::filesystem::path& file);
    static int ClampToEpisodes(int value);
    AbsBaseStage* BuildRoom(const RoomData* roomData);

    PlayerData _playerData;
    CharacterPassive _passive;
    int _currentEpisode = 0;
    Treasure m_PlayingGameTotalTreasure = {
        {EnumTypes::TreasureType::Gold, 0}, {EnumTypes::TreasureType::PowerPoint, 0}, {EnumTypes::TreasureType::Gem, 0},
        {EnumTypes::TreasureType::Ruby, 0}, {EnumTypes::TreasureType::Amber, 0},      {EnumTypes::TreasureType::Emerald, 0}};
    bool m_IsPause = false;
    int m_SkillExp = 0;  // experience gained since the process started; never reduced
    std::vector<int> m_VisitedRooms;  // room IDs used earlier in this run
    std::filesystem::path _savePath;
    std::filesystem::path _loadedFrom;            // the file the record was read from
    std::optional<PlayerData> _backup;            // the backup's record, until the record fits the tables
    bool _fitsTables = true;
    bool _roomTrial = false;
    int _saveFailures = 0;
};
