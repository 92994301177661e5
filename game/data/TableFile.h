#pragma once

#include "engine/core/Math.h"
#include "game/core/EnumTypes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names an enumeration is written with in the tables. Enumerations of the game's own
// records add their overload beside the record (found when the record's file is read).
constexpr std::span<const std::string_view> NamesOf(EnumTypes::RoomType) { return EnumTypes::kRoomTypeNames; }
constexpr std::span<const std::string_view> NamesOf(EnumTypes::Direction) { return EnumTypes::kDirectionNames; }
constexpr std::span<const std::string_view> NamesOf(EnumTypes::ECurrencyType) { return EnumTypes::kCurrencyTypeNames; }
constexpr std::span<const std::string_view> NamesOf(EnumTypes::AttackMotionTypes) {
    return EnumTypes::kAttackMotionTypeNames;
}

// The values a number of a table may take, both ends included.
struct Range {
    double min, max;
};

// One authored table file under the content folder ("Data/StageData" -> Data/StageData.json),
// read into records field by field. Each record type lists its fields once, in an overload
// VisitFields(record, field) that calls field("key", member) for every field in file order.
// Values are whole numbers, numbers, booleans, strings, [x, y, z] vectors, enumeration names,
// lists, objects keyed by enumeration names, and records.
//
// Whole numbers are IDs, counts, prices, stats and levels: within kWholes (0 to ten million), so
// that sums and percentages of them stay far from the integer limits. Other numbers (times,
// distances, sizes) lie within kNumbers (a million either side of 0). A record's field may name
// a narrower range:
// field("healingShowProbability", table.healingShowProbability, Range{0, 100}).
//
// A problem never stops a load: a missing or malformed file reads as empty, and a field that
// is missing, unknown, of the wrong type or out of its range keeps its default; each is reported
// once with the file and the field's path ("stageDataList[3].roomGroup"), and everything else
// still loads.
class TableFile {
public:
    using Json = nlohmann::ordered_json;

    static constexpr Range kWholes{0, 10'000'000};
    static constexpr Range kNumbers{-1'000'000, 1'000'000};

    explicit TableFile(std::string_view resourcePath);
    // `text` read as the table file shown in reports as `file`.
    TableFile(std::string file, std::string text);

    explicit operator bool() const { return m_json.is_object(); }
    const std::string& text() const { return m_text; }
    const Json& json() const { return m_json; }

    // The whole file as the fields of `table`.
    template <class Table>
    void Read(Table& table) const {
        if (*this) Take(m_json, table, "");
    }

    // `json` into `value`; `path` names the value in reports. `range`, when given, bounds the
    // value's numbers in place of the defaults above.
    template <class T>
    void Take(const Json& json, T& value, const std::string& path, std::optional<Range> range = {}) const;

    void Error(const std::string& path, std::string_view problem) const;
    // The problems reported so far, the file's own included.
    int errors() const { return m_errors; }

private:
    template <class Record>
    void TakeFields(const Json& json, Record& record, const std::string& path) const;
    template <class E>
    std::optional<E> FromName(const Json& json, const std::string& path) const;
    void Parse();

    std::string m_file;  // as shown in reports
    std::string m_text;
    Json m_json;
    mutable int m_errors = 0;
};

namespace tablefile {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsEnumMap : std::false_type {};
template <class K, class V>
struct IsEnumMap<std::map<K, V>> : std::is_enum<K> {};

inline std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// "expected a whole number, found 2.5", "expected a list, found a string"
std::string Expected(std::string_view what, const TableFile::Json& found);

// "a whole number from 0 to 100", "a number from -1000000 to 1000000"
std::string Within(std::string_view what, Range range);

inline bool Holds(Range range, double value) { return value >= range.min && value <= range.max; }

}  // namespace tablefile

template <class T>
void TableFile::Take(const Json& json, T& value, const std::string& path, std::optional<Range> range) const {
    using tablefile::Expected;
    using tablefile::Holds;
    using tablefile::Within;
    if constexpr (std::is_same_v<T, int>) {
        const Range allowed = range.value_or(kWholes);
        if (!json.is_number_integer()) return Error(path, Expected("a whole number", json));
        if (!Holds(allowed, json.get<double>())) return Error(path, Expected(Within("a whole number", allowed), json));
        value = json.get<int>();
    } else if constexpr (std::is_same_v<T, float>) {
        const Range allowed = range.value_or(kNumbers);
        if (!json.is_number()) return Error(path, Expected("a number", json));
        if (!Holds(allowed, json.get<double>())) return Error(path, Expected(Within("a number", allowed), json));
        value = static_cast<float>(json.get<double>());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return Error(path, Expected("true or false", json));
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return Error(path, Expected("a string", json));
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        const Range allowed = range.value_or(kNumbers);
        const auto all = [&](auto test) { return std::all_of(json.begin(), json.end(), test); };
        if (!json.is_array() || json.size() < 2 || json.size() > 3 || !all([](const Json& n) { return n.is_number(); }))
            return Error(path, "expected [x, y, z]");
        if (!all([&](const Json& n) { return Holds(allowed, n.get<double>()); }))
            return Error(path, "expected [x, y, z] of " + Within("numbers", allowed) + ", found " + json.dump());
        value = {json[0].get<float>(), json[1].get<float>(), json.size() > 2 ? json[2].get<float>() : 0.0f};
    } else if constexpr (std::is_enum_v<T>) {
        if (const auto parsed = FromName<T>(json, path)) value = *parsed;
    } else if constexpr (tablefile::IsVector<T>::value) {
        if (!json.is_array()) return Error(path, Expected("a list", json));
        T items(json.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            Take(json[i], items[i], path + "[" + std::to_string(i) + "]", range);
        value = std::move(items);
    } else if constexpr (tablefile::IsEnumMap<T>::value) {
        if (!json.is_object()) return Error(path, Expected("an object", json));
        T entries;
        for (const auto& [key, item] : json.items()) {
            const std::string at = tablefile::Join(path, key);
            if (const auto parsed = FromName<typename T::key_type>(Json(key), at)) Take(item, entries[*parsed], at, range);
        }
        value = std::move(entries);
    } else {
        TakeFields(json, value, path);
    }
}

template <class Record>
void TableFile::TakeFields(const Json& json, Record& record, const std::string& path) const {
    if (!json.is_object()) return Error(path, tablefile::Expected("an object", json));
    std::vector<std::string_view> known;
    VisitFields(record, [&](std::string_view key, auto& member, std::optional<Range> range = {}) {
        known.push_back(key);
        const std::string at = tablefile::Join(path, key);
        if (const auto it = json.find(key); it != json.end())
            Take(*it, member, at, range);
        else
            Error(at, "missing");
    });
    for (const auto& [key, item] : json.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            Error(tablefile::Join(path, key), "unknown field");
}

template <class E>
std::optional<E> TableFile::FromName(const Json& json, const std::string& path) const {
    const auto names = NamesOf(E{});
    std::string choices;
    for (std::string_view name : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
    if (!json.is_string()) {
        Error(path, tablefile::Expected("one of " + choices, json));
        return std::nullopt;
    }
    const std::string& text = json.get_ref<const std::string&>();
    const auto it = std::find(names.begin(), names.end(), text);
    if (it != names.end()) return static_cast<E>(it - names.begin());
    Error(path, "\"" + text + "\" is not one of " + choices);
    return std::nullopt;
}
