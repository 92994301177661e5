#pragma once

namespace engine {
class Engine;
}

// Makes the component classes of this folder (the game's platform services) known to content
// by name.
void RegisterServicesTypes(engine::Engine& engine);
