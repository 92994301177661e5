#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <limits>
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

    // What the game can use of the values, from its tables. An empty list checks nothing.
    struct Limits {
        std::vector<int> heroTypes;                     // SelectJobType is one of these; the first has stats
        int topLevel = std::numeric_limits<int>::max();  // CharacterLevel runs 1 ... topLevel
        int episodes = std::numeric_limits<int>::max();  // BestEpisode runs 0 ... episodes - 1
        std::vector<int> stagesPerEpisode;               // BestStage[e] runs 0 ... stagesPerEpisode[e]
        std::vector<int> skills;                         // an equipped skill is 0 or one of these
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

    // The first-run record overwritten with every known key of `json`. A value of the wrong type
    // is taken from `backup` (the object of the previous good file, or null) where that holds one
    // of the right type, else its field keeps the first-run value; a bad element of a list is
    // mended the same way, element by element, and left out of a list without a fixed length.
    // Values below what any game can use (a negative count, level 0) are then mended as by Fit
    // without tables. Each mend adds a line naming the key and the value to `problems`. Short
    // lists are padded with zeros to their lengths.
    static PlayerData FromJson(const nlohmann::ordered_json& json, const nlohmann::ordered_json* backup,
                               std::vector<std::string>& problems);

    // Mends every value the game cannot use under `limits`: to the backup record's value where
    // that one is usable, else to the nearest usable value. Each mend adds a line to `problems`.
    void Fit(const Limits& limits, const PlayerData* backup, std::vector<std::string>& problems);
};
