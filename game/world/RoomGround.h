#pragma once

#include "engine/core/Math.h"

// Whether a hero set down at `point` lands: ground (the "Ground" physics layer) lies straight
// below it, within the depth any room has. A room whose departure gate has none would drop
// the hero out of the world at every entry.
bool HasGroundBelow(engine::Vec3 point);
