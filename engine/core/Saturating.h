#pragma once

#include <limits>

namespace engine {

// a + b, held at the limits of int instead of wrapping past them: for counts and currency.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine
