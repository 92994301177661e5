#pragma once

namespace engine {
class Engine;
}

// Makes the component classes of this folder (the showcase) known to content by name.
void RegisterShowcaseTypes(engine::Engine& engine);
