#pragma once

namespace engine {
class Engine;
}

// Registers the room's treasure and pickups, and their contact relays, with the engine.
void RegisterLootTypes(engine::Engine& engine);
