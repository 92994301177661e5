/*
 * Writes the player's record as JSON, reads it back, and mends what cannot be used. Writing,
 * reading and the mending of the counters all walk the VisitFields lists, so a key is tied to its
 * member in one place. Repair has two stages: Reader, behind FromJson, deals with values of the
 * wrong type, and Fitter, behind Fit, with values outside the given limits. Both try the backup
 * before a default and append their messages to the caller's list.
 */
#include "game/progress/PlayerData.h"

#include "engine/platform/JsonFile.h"

#include <algorithm>
#include <optional>
#include <string_view>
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
    // The odd capitals are part of the key in the file: with another spelling, Reader would not
    // find the saved count and the field would stay 0.
    field("kIllMushroomCount", achieve.kIllMushroomCount);
    field("KillWolfCount", achieve.KillWolfCount);
    field("KillOgreCount", achieve.KillOgreCount);
}

// The fields in file order.
template <RecordOf<PlayerData> Data, class Field>
void VisitFields(Data& data, Field&& field) {
    // Each key is matched by its exact spelling on reading; after a rename here the old key is
    // ignored and the field keeps its first-run value.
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

// A number out of range counts as the wrong type: the first-run value beats a wrapped one.
bool Take(const Json& json, int& to) {
    // `to` is left alone on failure, in this and the other overloads: Scalar then tries the
    // backup, and the messages show the value that stays.
    const std::optional<int> value = engine::JsonFile::IntOf(json);
    if (value) to = *value;
    return value.has_value();
}

bool Take(const Json& json, bool& to) {
    if (json.is_boolean()) to = json.get<bool>();
    return json.is_boolean();
}

bool Take(const Json& json, std::string& to) {
    if (json.is_string()) to = json.get<std::string>();
    return json.is_string();
}

// The lists whose positions mean something (an episode, a skill slot): they are padded to
// their lengths, and a bad element keeps its place.
constexpr std::pair<std::string_view, std::size_t> kFixedLengths[] = {
    {"BestStage", PlayerData::BestStageLength}, {"EquippedSkills", PlayerData::SkillSlotCount}};

bool HasFixedLength(std::string_view key) {
    return std::ranges::any_of(kFixedLengths, [key](const auto& list) { return list.first == key; });
}

// A value as a message shows it, cut short when long.
std::string Shown(const Json& value) {
    constexpr std::size_t kLongest = 40;
    // Invalid UTF-8 is replaced, since the library's default is to throw, and a damaged value must
    // still be reportable.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() > kLongest ? text.substr(0, kLongest - 3) + "..." : text;
}

// A list with many bad elements is reported by its first few.
constexpr std::size_t kReportedPerList = 10;

void Report(std::vector<std::string>& problems, std::string_view key, const std::string& value, std::string_view mend) {
    problems.push_back("\"" + std::string(key) + "\" is " + value + "; " + std::string(mend));
}

// `before` is the number of messages when the list began. With 2 before and 14 added, the size 16
// exceeds 12, so the last 4 are dropped and one line counting 4 more takes their place.
void ReportListTail(std::vector<std::string>& problems, std::size_t before, std::string_view key) {
    if (problems.size() <= before + kReportedPerList) return;
    const std::size_t more = problems.size() - before - kReportedPerList;
    problems.resize(before + kReportedPerList);
    problems.push_back("\"" + std::string(key) + "\": " + std::to_string(more) + " more elements mended the same way");
}

// Reads the values of the right type over the record, falling back on the backup's.
class Reader {
public:
    explicit Reader(std::vector<std::string>& problems) : m_problems(problems) {}

    template <class Data>
    void Fields(const Json& object, const Json* backup, Data& data, const std::string& path) {
        // A key missing from the file is skipped in silence and keeps the first-run value, even
        // when the backup has it; the backup serves only keys whose value is present but bad.
        VisitFields(data, [&](const char* key, auto& to) {
            const auto it = object.find(key);
            if (it != object.end()) Value(path + key, *it, Member(backup, key), to);
        });
    }

private:
    // Null stands for each way of having no backup value: no backup, one that is not an object, or
    // no such key. The pointer leads into the backup's JSON and is good only while that lives.
    static const Json* Member(const Json* object, const char* key) {
        if (!object || !object->is_object()) return nullptr;
        const auto it = object->find(key);
        return it != object->end() ? &*it : nullptr;
    }

    void Value(const std::string&, const Json&, const Json*, const StatPlaceholder&) {}

    void Value(const std::string& key, const Json& json, const Json* backup, PlayerData::Achievements& to) {
        // The prefix makes messages name a counter in full, as in "Achieve.GoldTotal".
        if (json.is_object()) return Fields(json, backup, to, key + ".");
        if (backup && backup->is_object()) {
            Report(m_problems, key, Shown(json), "took the backup's " + Shown(*backup));
            return Fields(*backup, nullptr, to, key + ".");
        }
        Report(m_problems, key, Shown(json), "kept the first-run values");
    }

    template <class T>
    void Value(const std::string& key, const Json& json, const Json* backup, std::vector<T>& to) {
        // A backup that is not an array is dropped here, because List looks into it by index.
        if (json.is_array()) return List(key, json, backup && backup->is_array() ? backup : nullptr, to);
        if (backup && backup->is_array()) {
            Report(m_problems, key, Shown(json), "took the backup's " + Shown(*backup));
            return List(key, *backup, nullptr, to);
        }
        Report(m_problems, key, Shown(json), "kept " + Shown(ToValue(to)));
    }

    template <class T>
    void Value(const std::string& key, const Json& json, const Json* backup, T& to) {
        if (!Scalar(key, json, backup, to)) Report(m_problems, key, Shown(json), "kept " + Shown(ToValue(to)));
    }

    // A bad element is taken from the backup's list at the same place where that one is good;
    // else it is 0 in a list of fixed length and left out of any other.
    template <class T>
    void List(const std::string& key, const Json& json, const Json* backup, std::vector<T>& to) {
        const bool fixed = HasFixedLength(key);
        const std::size_t before = m_problems.size();
        // Collected apart and moved over `to` at the end, so the file's list replaces the
        // first-run one instead of adding to it; an empty array leaves an empty list.
        std::vector<T> items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string at = key + "[" + std::to_string(i) + "]";
            T item{};
            if (Scalar(at, json[i], backup && i < backup->size() ? &(*backup)[i] : nullptr, item)) {
                items.push_back(std::move(item));
            } else if (fixed) {
                // With no backup, [3, "x", 5] becomes [3, 0, 5] as BestStage but [3, 5] as
                // LearnedSkillIDs.
                Report(m_problems, at, Shown(json[i]), "set to " + Shown(ToValue(item)));
                items.push_back(std::move(item));
            } else {
                Report(m_problems, at, Shown(json[i]), "left out");
            }
        }
        ReportListTail(m_problems, before, key);
        to = std::move(items);
    }

    // False, reporting nothing, when neither the value nor the backup's is of the type.
    template <class T>
    bool Scalar(const std::string& key, const Json& json, const Json* backup, T& to) {
        if (Take(json, to)) return true;
        if (!backup || !Take(*backup, to)) return false;
        Report(m_problems, key, Shown(json), "took the backup's " + Shown(*backup));
        return true;
    }

    std::vector<std::string>& m_problems;
};

// Mends the values the game cannot use: a value is kept when its rule keeps it; else the
// backup's value is taken when the rule keeps that one; else the value the rule gives.
class Fitter {
public:
    explicit Fitter(std::vector<std::string>& problems) : m_problems(problems) {}

    template <class Rule>
    void Value(std::string_view key, int& value, const int* saved, Rule rule) {
        // A rule returns a usable value unchanged and a replacement for any other, so comparing
        // with its result is the test. With a top level of 25, level 30 becomes the backup's 12,
        // but 25 if the backup holds 40.
        const int usable = rule(value);
        if (usable == value) return;
        const bool takeSaved = saved && rule(*saved) == *saved;
        Report(m_problems, key, std::to_string(value),
               takeSaved ? "took the backup's " + std::to_string(*saved) : "set to " + std::to_string(usable));
        value = takeSaved ? *saved : usable;
    }

    // `rule` takes the element's place and its value.
    template <class Rule>
    void List(const std::string& key, std::vector<int>& list, const std::vector<int>* saved, Rule rule) {
        const std::size_t before = m_problems.size();
        // The length of the list stays as it is; elements past the end of the backup's list have
        // no saved value.
        for (std::size_t i = 0; i < list.size(); ++i) {
            Value(key + "[" + std::to_string(i) + "]", list[i], saved && i < saved->size() ? &(*saved)[i] : nullptr,
                  [&](int value) { return rule(i, value); });
        }
        ReportListTail(m_problems, before, key);
    }

private:
    std::vector<std::string>& m_problems;
};

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

void PadWithZeros(std::vector<int>& list, std::size_t length) { list.resize(std::max(list.size(), length)); }

}  // namespace

nlohmann::ordered_json PlayerData::ToJson() const {
    Json json = Json::object();
    // The ordered JSON type keeps keys as inserted, so the file follows the order of VisitFields.
    VisitFields(*this, [&](const char* key, const auto& value) { json[key] = ToValue(value); });
    return json;
}

PlayerData PlayerData::FromJson(const nlohmann::ordered_json& json, const nlohmann::ordered_json* backup,
                                std::vector<std::string>& problems) {
    PlayerData data;
    Reader(problems).Fields(json, backup, data, "");
    // Reading replaces the default lists, so a short one must be filled up again: [3, 2] in the
    // file becomes 3, 2 and nine zeros.
    PadWithZeros(data.BestStage, BestStageLength);
    PadWithZeros(data.EquippedSkills, SkillSlotCount);
    return data;
}

void PlayerData::Fit(const Limits& limits, const PlayerData* backup, std::vector<std::string>& problems) {
    Fitter fit(problems);
    const auto saved = [backup](auto member) { return backup ? &(backup->*member) : nullptr; };
    // The inner rule copies `lowest`, because it is used after the outer call has returned.
    const auto atLeast = [](int lowest) { return [lowest](int value) { return std::max(value, lowest); }; };

    // An unknown type becomes the first in the table, unless the backup's is known.
    fit.Value("SelectJobType", SelectJobType, saved(&PlayerData::SelectJobType), [&](int type) {
        return limits.heroTypes.empty() || Contains(limits.heroTypes, type) ? type : limits.heroTypes.front();
    });
    // The inner max keeps the bounds in order, which std::clamp requires: a top level of 0 still
    // allows level 1.
    fit.Value("CharacterLevel", CharacterLevel, saved(&PlayerData::CharacterLevel),
              [&](int level) { return std::clamp(level, 1, std::max(1, limits.topLevel)); });
    fit.Value("BestEpisode", BestEpisode, saved(&PlayerData::BestEpisode),
              [&](int episode) { return std::clamp(episode, 0, std::max(0, limits.episodes - 1)); });
    // An episode beyond the table has no upper limit to check, so only a negative count is mended.
    fit.List("BestStage", BestStage, saved(&PlayerData::BestStage), [&](std::size_t episode, int stages) {
        return episode < limits.stagesPerEpisode.size() ? std::clamp(stages, 0, limits.stagesPerEpisode[episode])
                                                        : std::max(stages, 0);
    });
    for (const auto& [key, member] : {std::pair{"Gold", &PlayerData::Gold},
                                      {"Gem", &PlayerData::Gem},
                                      {"Energy", &PlayerData::Energy},
                                      {"PowerPoint", &PlayerData::PowerPoint},
                                      {"GoldAdWatchCount", &PlayerData::GoldAdWatchCount}}) {
        fit.Value(key, this->*member, saved(member), atLeast(0));
    }
    // 0 passes through the rule unchanged, so an empty slot is not reported; a skill the tables
    // lack empties its slot unless the backup's entry there is usable.
    fit.List("EquippedSkills", EquippedSkills, saved(&PlayerData::EquippedSkills), [&](std::size_t, int skill) {
        return skill > 0 && (limits.skills.empty() || Contains(limits.skills, skill)) ? skill : 0;
    });

    // The visitor walks one record at a time, so the backup's counters are first laid out in a
    // row. `counter` then pairs them by position, which works because both walks use the same
    // field list and each call moves on by one.
    std::vector<int> savedCounters;
    if (backup) VisitFields(backup->Achieve, [&](const char*, int value) { savedCounters.push_back(value); });
    std::size_t counter = 0;
    VisitFields(Achieve, [&](const char* key, int& value) {
        fit.Value(std::string("Achieve.") + key, value, backup ? &savedCounters[counter] : nullptr, atLeast(0));
        ++counter;
    });
}
