#pragma once

namespace engine {
class Engine;
}

// Makes the component classes of this folder (the root, the game event listener) known to
// content by name.
void RegisterCoreTypes(engine::Engine& engine);
