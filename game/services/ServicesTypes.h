#pragma once

namespace engine {
class Engine;
}

// Registers the platform services' components with the engine.
void RegisterServicesTypes(engine::Engine& engine);
