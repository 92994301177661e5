#pragma once

namespace engine {

struct Clock;
class CoroutineScheduler;
class Input;
class Logger;
class Random;

// The parts of the running engine that the core's own facades reach (Time, Random, Input, a
// component's coroutines): the engine registers them for as long as it runs, so the core
// needs nothing above it.
struct CoreServices {
    Logger& logger;
    Clock& clock;
    Input& input;
    Random& random;
    CoroutineScheduler& coroutines;

    // Throws std::logic_error when no engine runs.
    static CoreServices& Current();
    // Registers the running engine's parts; null when it stops.
    static void SetCurrent(CoreServices* services);
};

}  // namespace engine
