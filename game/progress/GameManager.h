#pragma once

#include "game/progress/PlayerData.h"

#include <filesystem>
#include <string>
#include <vector>

// The one place through which the game reads and changes the player's progress. Setters do not
// save: callers call SaveGame when they want a change on disk.
class GameManager {
public:
    void SetSavePath(std::filesystem::path path) { _savePath = std::move(path); }
    const std::filesystem::path& SavePath() const { return _savePath; }

    // Rewrites the save file whole; a failure is logged and the game goes on.
    void SaveGame();
    // True when the save file was read. False when the caller should write one at once: there
    // was none, or it was unreadable (then it is set aside and the backup or the first-run
    // values are loaded).
    bool LoadGame();

    PlayerData& SaveData() { return _playerData; }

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
    // Stored as given until the episode table exists; then the setter clamps to its episodes.
    void SetBestEpisode(int value) { _playerData.BestEpisode = value; }

private:
    // Makes the record the one read from `file`, reporting values of the wrong type.
    void Apply(const nlohmann::ordered_json& json, const std::filesystem::path& file);

    PlayerData _playerData;
    std::filesystem::path _savePath;
};
