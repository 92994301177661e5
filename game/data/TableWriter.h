#pragma once

#include "game/data/TableFile.h"

#include <string>
#include <type_traits>

// Tables written back as table files (the reverse of TableFile, over the same VisitFields
// lists), in the layout of the authored files: each record or list that holds only plain
// values on one line, everything else one member or item per line, indented by two spaces.
namespace TableWriter {

using Json = TableFile::Json;

// A number as the table files write it: floats by their shortest decimal form ("1.01").
Json Number(float value);

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return Number(value);
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        return Json::array({Number(value.x), Number(value.y), Number(value.z)});
    } else if constexpr (std::is_enum_v<T>) {
        return std::string(NamesOf(T{})[static_cast<std::size_t>(value)]);
    } else if constexpr (tablefile::IsVector<T>::value) {
        Json items = Json::array();
        for (const auto& item : value) items.push_back(Write(item));
        return items;
    } else if constexpr (tablefile::IsEnumMap<T>::value) {
        Json entries = Json::object();
        for (const auto& [key, item] : value) entries[Write(key).template get<std::string>()] = Write(item);
        return entries;
    } else {
        Json record = Json::object();
        // The field lists take their records to fill them; writing only reads.
        VisitFields(const_cast<T&>(value), [&](std::string_view key, const auto& member, auto&&...) {
            record[std::string(key)] = Write(member);
        });
        return record;
    }
}

// `fresh` with every value that equals the one in `current` (numbers by value) written as
// `current` writes it, so that a table rewritten unchanged is the same text ("6" stays "6",
// not "6.0"). Rows of a list are matched by their "ID" where they have one, else by position.
Json Settle(const Json& fresh, const Json& current);

// The whole file's text, ending in a line break.
std::string Format(const Json& table);

}  // namespace TableWriter
