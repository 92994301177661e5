#pragma once

#include <cstdint>

namespace engine {

// The device's vibration. On the desktop: the rumble of the connected game pads that have one;
// with none, nothing happens.
class Vibration {
public:
    // A connected pad can rumble.
    static bool HasVibrator();
    // Every pad that can rumble does, for this long, at full strength; true when one did.
    static bool Vibrate(std::uint32_t milliseconds);
    static void Cancel();
};

}  // namespace engine
