#pragma once

namespace engine {
class Engine;
}

// Makes the component classes of this folder (gates, portals, the entrance and the rooms) known
// to content by name.
void RegisterWorldTypes(engine::Engine& engine);
