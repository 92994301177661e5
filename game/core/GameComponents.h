#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the game's component classes known to templates by name.
void RegisterGameComponents(engine::ComponentRegistry& registry);
