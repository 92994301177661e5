#pragma once

namespace engine {
class Engine;
}

// Makes the component classes of this folder (the cameras and backgrounds) known to content by
// name.
void RegisterCameraTypes(engine::Engine& engine);
