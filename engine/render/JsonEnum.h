#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace engine {

// An enumeration written in content by the names of its values. An unknown name is an error
// (reported by the field reader) rather than quietly the first value.
template <class E, std::size_t N>
void EnumFromJson(const nlohmann::json& j, E& value, const std::pair<E, const char*> (&names)[N]) {
    const std::string& name = j.get_ref<const std::string&>();
    for (const auto& [each, text] : names)
        if (name == text) {
            value = each;
            return;
        }
    std::string known;
    for (const auto& entry : names) known += std::string(known.empty() ? "" : ", ") + entry.second;
    throw nlohmann::json::other_error::create(501, "\"" + name + "\" is not one of " + known, &j);
}

}  // namespace engine
