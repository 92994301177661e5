/*
 * Gives the readers of the animation files their shared checks on JSON, each of which ends in Fail
 * when the file is wrong. Fail throws, so code after a check can rely on what was checked.
 */
#include "engine/anim/AuthoredJson.h"

#include <algorithm>

namespace engine::authored {

namespace {

// The empty containers are static because a reference is returned and must outlive the call. Only
// an absent key gives one: a key whose value is null is present, has the wrong type and fails.
const nlohmann::json& Container(const nlohmann::json& node, std::string_view key, std::string_view where,
                                bool array) {
    static const nlohmann::json emptyArray = nlohmann::json::array();
    static const nlohmann::json emptyObject = nlohmann::json::object();
    const auto it = node.find(key);
    if (it == node.end()) return array ? emptyArray : emptyObject;
    if (array ? !it->is_array() : !it->is_object())
        Fail(where, "\"" + std::string(key) + "\" must be " + (array ? "an array" : "an object"));
    return *it;
}

}  // namespace

// An empty `where` means the top level of the file, and the message then has no leading colon.
void Fail(std::string_view where, std::string_view problem) {
    throw Mistake(where.empty() ? std::string(problem) : std::string(where) + ": " + std::string(problem));
}

// Both sizes are inclusive, so 3 and 4 accept a colour with or without alpha.
bool IsNumbers(const nlohmann::json& value, std::size_t minSize, std::size_t maxSize) {
    return value.is_array() && value.size() >= minSize && value.size() <= maxSize &&
           std::all_of(value.begin(), value.end(), [](const nlohmann::json& e) { return e.is_number(); });
}

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

void CheckKeys(const nlohmann::json& node, std::initializer_list<std::string_view> known, std::string_view where) {
    if (!node.is_object()) Fail(where, "must be an object");
    for (const auto& [key, value] : node.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) Fail(where, "unknown key \"" + key + "\"");
}

const nlohmann::json& ArrayAt(const nlohmann::json& node, std::string_view key, std::string_view where) {
    return Container(node, key, where, true);
}

const nlohmann::json& ObjectAt(const nlohmann::json& node, std::string_view key, std::string_view where) {
    return Container(node, key, where, false);
}

}  // namespace engine::authored
