/*
 * Draws integers and floats from one seeded generator, so the order of calls decides which numbers
 * a caller gets.
 */
#include "engine/core/Random.h"

#include "engine/core/CoreServices.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without using up a draw.
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(m_generator);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    const float unit = std::generate_canonical<float, 24>(m_generator);
    return min + (max - min) * unit;
}

Random& Random::Get() { return CoreServices::Current().random; }

}  // namespace engine
