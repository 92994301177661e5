#pragma once

namespace engine {
class Engine;
}

// Makes the game's component classes and animator state behaviours known to content by name:
// each folder registers its own.
void RegisterGameTypes(engine::Engine& engine);
