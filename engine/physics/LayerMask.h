#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of physics layers, one bit per layer, as the queries take it. Authored as a layer
// name, a list of names, or a number (the bits themselves).
struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u); }

    // The running engine's layer names.
    static int NameToLayer(std::string_view name);  // -1 when no layer has that name
    static std::string LayerToName(int layer);
    static LayerMask GetMask(std::initializer_list<std::string_view> names);  // unknown names add nothing

    friend bool operator==(LayerMask, LayerMask) = default;
};

// Unknown names are an error of the content (reported by the template reader).
void from_json(const nlohmann::json& json, LayerMask& mask);

}  // namespace engine
