#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// `percent` % of `value` in whole numbers, rounded toward zero: 30 % of 100 is 30, not the 29 a
// float product gives. The product is taken in 64 bits, so no pair of ints overflows it; a
// result beyond an int's range is held at its limit.
constexpr int PercentOf(int percent, int value) {
    const std::int64_t result = std::int64_t{percent} * value / 100;
    return static_cast<int>(std::clamp<std::int64_t>(result, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}
