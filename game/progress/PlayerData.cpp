#include "game/progress/PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// The record or its const view: one field list serves writing and reading.
template <class T, class Record>
concept RecordOf = std::is_same_v<std::remove_const_t<T>, Record>;

// The hero's stats are rebuilt from the tables for every run, so the file keeps an empty object
// in their place, and whatever a file holds there is of no use.
struct StatPlaceholder {};
constexpr StatPlaceholder Stat{};

template <RecordOf<PlayerData::Achievements> Achievements, class Field>
void VisitFields(Achievements& achieve, Field&& field) {
    field("OpenJarsCount", achieve.OpenJarsCount);
    field("OpenTreasureCount", achieve.OpenTreasureCount);
    field("GoldTotal", achieve.GoldTotal);
    field("KillSlimeCount", achieve.KillSlimeCount);
    field("kIllMushroomCount", achieve.kIllMushroomCount);
    field("KillWolfCount", achieve.KillWolfCount);
    field("KillOgreCount", achieve.KillOgreCount);
}

// The fields in file order.
template <RecordOf<PlayerData> Data, class Field>
void VisitFields(Data& data, Field&& field) {
    field("SelectJobType", data.SelectJobType);
    field("CharacterLevel", data.CharacterLevel);
    field("Chapter", data.Chapter);
    field("BestEpisode", data.BestEpisode);
    field("BestStage", data.BestStage);
    field("Gold", data.Gold);
    field("Gem", data.Gem);
    field("Energy", data.Energy);
    field("PowerPoint", data.PowerPoint);
    field("GoldAdWatchCount", data.GoldAdWatchCount);
    field("TutorialReward", data.TutorialReward);
    field("BGMSound", data.BGMSound);
    field("EffectSound", data.EffectSound);
    field("VibrationSetting", data.VibrationSetting);
    field("FirstConnection", data.FirstConnection);
    field("Stat", Stat);
    field("EquippedSkills", data.EquippedSkills);
    field("LearnedSkillIDs", data.LearnedSkillIDs);
    field("PurchasedProducts", data.PurchasedProducts);
    field("Achieve", data.Achieve);
}

template <class T>
Json ToValue(const T& value) {
    return value;
}

Json ToValue(const PlayerData::Achievements& achieve) {
    Json json = Json::object();
    VisitFields(achieve, [&](const char* key, int value) { json[key] = value; });
    return json;
}

Json ToValue(StatPlaceholder) { return Json::object(); }

bool Take(const Json&, StatPlaceholder) { return true; }

// A number out of range counts as the wrong type: the first-run value beats a wrapped one.
bool Take(const Json& json, int& to) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<int>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    if (fits) to = json.get<int>();
    return fits;
}

bool Take(const Json& json, bool& to) {
    if (json.is_boolean()) to = json.get<bool>();
    return json.is_boolean();
}

bool Take(const Json& json, std::string& to) {
    if (json.is_string()) to = json.get<std::string>();
    return json.is_string();
}

template <class T>
bool Take(const Json& json, std::vector<T>& to) {
    if (!json.is_array()) return false;
    std::vector<T> items(json.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!Take(json[i], items[i])) return false;
    }
    to = std::move(items);
    return true;
}

template <class Data>
void TakeFields(const Json& object, Data& data, const std::string& path, std::vector<std::string>& wrongTyped) {
    auto field = [&](const char* key, auto& to) {
        const auto it = object.find(key);
        if (it == object.end()) return;
        bool taken;
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(to)>, PlayerData::Achievements>) {
            taken = it->is_object();
            if (taken) TakeFields(*it, to, path + key + ".", wrongTyped);
        } else {
            taken = Take(*it, to);
        }
        if (!taken) wrongTyped.push_back(path + key);
    };
    VisitFields(data, field);
}

void PadWithZeros(std::vector<int>& list, std::size_t length) { list.resize(std::max(list.size(), length)); }

}  // namespace

nlohmann::ordered_json PlayerData::ToJson() const {
    Json json = Json::object();
    VisitFields(*this, [&](const char* key, const auto& value) { json[key] = ToValue(value); });
    return json;
}

PlayerData PlayerData::FromJson(const nlohmann::ordered_json& json, std::vector<std::string>& wrongTyped) {
    PlayerData data;
    TakeFields(json, data, "", wrongTyped);
    PadWithZeros(data.BestStage, BestStageLength);
    PadWithZeros(data.EquippedSkills, SkillSlotCount);
    return data;
}
