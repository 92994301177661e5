#pragma once

namespace engine {
class Engine;
}

// Makes the component classes of this folder (the database) known to content by name.
void RegisterDataTypes(engine::Engine& engine);
