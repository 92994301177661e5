#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace detail {
// One element of a vector or colour. nlohmann would read true as 1: an authored mistake.
inline float Element(const nlohmann::json& j, std::size_t index) {
    const nlohmann::json& e = j.at(index);
    if (!e.is_number())
        throw nlohmann::json::type_error::create(302, "type must be number, but is " + std::string(e.type_name()), &e);
    return e.get<float>();
}
}  // namespace detail

// Vectors and colours are written as arrays: [x, y], [x, y, z] (z may be left out), [r, g, b, a].
inline void from_json(const nlohmann::json& j, Vec2& v) { v = {detail::Element(j, 0), detail::Element(j, 1)}; }
inline void from_json(const nlohmann::json& j, Vec3& v) {
    v = {detail::Element(j, 0), detail::Element(j, 1), j.size() > 2 ? detail::Element(j, 2) : 0.0f};
}
inline void from_json(const nlohmann::json& j, Color& c) {
    c = {detail::Element(j, 0), detail::Element(j, 1), detail::Element(j, 2),
         j.size() > 3 ? detail::Element(j, 3) : 1.0f};
}

}  // namespace engine
