#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

// Everything the player keeps between runs; the save file holds exactly this record.
struct PlayerData {
    struct Achievements {
        int OpenJarsCount = 0;
        int OpenTreasureCount = 0;
        int GoldTotal = 0;
        int KillSlimeCount = 0;
        int kIllMushroomCount = 0;
        int KillWolfCount = 0;
        int KillOgreCount = 0;

        bool operator==(const Achievements&) const = default;
    };

    static constexpr std::size_t BestStageLength = 11;  // one entry per episode index
    static constexpr std::size_t SkillSlotCount = 4;

    int SelectJobType = 1001;
    int CharacterLevel = 1;
    int Chapter = 1;
    int BestEpisode = 0;
    std::vector<int> BestStage = std::vector<int>(BestStageLength);
    int Gold = 0;
    int Gem = 0;
    int Energy = 30;
    int PowerPoint = 0;
    int GoldAdWatchCount = 0;
    bool TutorialReward = false;
    bool BGMSound = true;
    bool EffectSound = true;
    bool VibrationSetting = true;
    bool FirstConnection = false;
    // The hero's stats are rebuilt from the tables for every run, so the record keeps none;
    // the file holds an empty "Stat" object in their place.
    std::vector<int> EquippedSkills = std::vector<int>(SkillSlotCount);  // skill ID per slot, 0 = empty
    std::vector<int> LearnedSkillIDs;
    std::vector<std::string> PurchasedProducts;
    Achievements Achieve;

    bool operator==(const PlayerData&) const = default;

    // One object, keys in the order of the fields above.
    nlohmann::ordered_json ToJson() const;
    // The first-run record overwritten with every known key of `json`. A value of the wrong
    // type leaves its field at the first-run value and its key ("Achieve.GoldTotal" for a
    // counter) is added to `wrongTyped`. Short lists are padded with zeros to their lengths.
    static PlayerData FromJson(const nlohmann::ordered_json& json, std::vector<std::string>& wrongTyped);
};
