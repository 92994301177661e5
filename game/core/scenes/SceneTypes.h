#pragma once

namespace engine {
class Engine;
}

// Makes the component classes of this folder (the scenes) known to content by name.
void RegisterSceneTypes(engine::Engine& engine);
