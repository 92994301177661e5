#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// The time of one engine. Game code reads it through Time (engine/core/Time.h).
struct Clock {
    static constexpr double fixedDeltaTime = 0.02;
    static constexpr double maximumDeltaTime = 1.0 / 3.0;  // a long hitch is not replayed in full

    double deltaTime = 0;          // scaled; the fixed step inside FixedUpdate
    double unscaledDeltaTime = 0;
    double time = 0;               // scaled game time since start
    double unscaledTime = 0;
    double timeScale = 1;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;  // physics steps since start
    double fixedAccumulator = 0;       // scaled time not yet stepped; under one step between frames
    bool inFixedStep = false;
    int targetFrameRate = -1;      // -1: as fast as the display allows

    // How far time has run from the last physics step towards the next one, 0 to 1.
    double fixedStepFraction() const { return std::clamp(fixedAccumulator / fixedDeltaTime, 0.0, 1.0); }
};

}  // namespace engine
