#pragma once

#include "engine/content/JsonMath.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

// Reading the animation files (skeletons, animator controllers) that people write by hand.
// Every complaint says where in the file it is ("animation 'open': bone 'door': key 2: "time"
// must be a number"); the loader adds the file's name.
namespace engine::authored {

class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view where, std::string_view problem);

// `node` must be an object whose keys are all among `known` (a misspelt key would
// otherwise be ignored without a word).
void CheckKeys(const nlohmann::json& node, std::initializer_list<std::string_view> known, std::string_view where);

// The array (or object) under `key`; an empty one when the key is absent.
const nlohmann::json& ArrayAt(const nlohmann::json& node, std::string_view key, std::string_view where);
const nlohmann::json& ObjectAt(const nlohmann::json& node, std::string_view key, std::string_view where);

// Values: float, int, bool, std::string, Vec2 ([x, y]) and Color ([r, g, b] or [r, g, b, a]).
bool IsNumbers(const nlohmann::json& value, std::size_t minSize, std::size_t maxSize);

template <class T>
bool Holds(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) return value.is_boolean();
    else if constexpr (std::is_same_v<T, int>) return value.is_number_integer();
    else if constexpr (std::is_same_v<T, float>) return value.is_number();
    else if constexpr (std::is_same_v<T, std::string>) return value.is_string();
    else if constexpr (std::is_same_v<T, Vec2>) return IsNumbers(value, 2, 2);
    else if constexpr (std::is_same_v<T, Color>) return IsNumbers(value, 3, 4);
    else static_assert(sizeof(T) == 0, "not a value of the animation files");
}

template <class T>
const char* Expected() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_same_v<T, int>) return "a whole number";
    else if constexpr (std::is_same_v<T, float>) return "a number";
    else if constexpr (std::is_same_v<T, std::string>) return "a string";
    else if constexpr (std::is_same_v<T, Vec2>) return "a point [x, y]";
    else return "a colour [r, g, b] or [r, g, b, a]";
}

// `what` names the value in the complaint ("each of \"frames\"").
template <class T>
T Read(const nlohmann::json& value, std::string_view where, std::string_view what) {
    if (!Holds<T>(value)) Fail(where, std::string(what) + " must be " + Expected<T>());
    return value.get<T>();
}

// The value under `key`, or `fallback` when it is absent.
template <class T>
T Field(const nlohmann::json& node, std::string_view key, T fallback, std::string_view where) {
    const auto it = node.find(key);
    if (it == node.end()) return fallback;
    return Read<T>(*it, where, "\"" + std::string(key) + "\"");
}

template <class T>
T Required(const nlohmann::json& node, std::string_view key, std::string_view where) {
    if (!node.contains(key)) Fail(where, "\"" + std::string(key) + "\" is missing");
    return Field<T>(node, key, T{}, where);
}

std::string Quoted(std::string_view name);  // 'name', for messages

}  // namespace engine::authored
