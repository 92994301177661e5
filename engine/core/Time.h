#pragma once

#include "engine/core/Clock.h"

#include <cstdint>

namespace engine {

// The running engine's time, as game code reads it.
struct Time {
    static constexpr float fixedDeltaTime = static_cast<float>(Clock::fixedDeltaTime);
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
};

}  // namespace engine
