#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The engine's hash of a name (FNV-1a), used for animator parameters and states.
constexpr std::int32_t StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

}  // namespace engine
