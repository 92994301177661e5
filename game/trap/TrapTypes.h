#pragma once

namespace engine {
class Engine;
}

// Registers the room's traps and hazards with the engine.
void RegisterTrapTypes(engine::Engine& engine);
