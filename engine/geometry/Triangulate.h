#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Cuts a simple polygon (its outline in order, either way round, convex or not, without
// crossing itself) into triangles: three indices into `outline` per triangle. Empty when the
// outline is not such a polygon (fewer than three corners, no area, or crossing itself).
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

}  // namespace engine
