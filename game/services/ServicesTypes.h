#pragma once

namespace engine {
class Engine;
}

// Registers the platform services' components.
void RegisterServicesTypes(engine::Engine& engine);
