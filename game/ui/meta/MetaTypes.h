#pragma once

namespace engine {
class Engine;
}

// Registers the title, lobby and time components with the engine.
void RegisterMetaTypes(engine::Engine& engine);
