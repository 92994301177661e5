#pragma once

namespace engine {
class Engine;
}

// Makes the component classes of the platform services (the server time, ...) known to content
// by name.
void RegisterServicesTypes(engine::Engine& engine);
