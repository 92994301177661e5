#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

namespace engine {

// Vectors and colours are written as arrays: [x, y], [x, y, z] (z may be left out), [r, g, b, a].
inline void from_json(const nlohmann::json& j, Vec2& v) { v = {j.at(0).get<float>(), j.at(1).get<float>()}; }
inline void from_json(const nlohmann::json& j, Vec3& v) {
    v = {j.at(0).get<float>(), j.at(1).get<float>(), j.size() > 2 ? j.at(2).get<float>() : 0.0f};
}
inline void from_json(const nlohmann::json& j, Color& c) {
    c = {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(),
         j.size() > 3 ? j.at(3).get<float>() : 1.0f};
}

}  // namespace engine
