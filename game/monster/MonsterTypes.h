#pragma once

namespace engine {
class Engine;
}

// Registers the monsters' components with the engine.
void RegisterMonsterTypes(engine::Engine& engine);
