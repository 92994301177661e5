#pragma once

namespace engine {
class Engine;
}

// Makes the component classes and animator state behaviours of this folder (the hero's parts
// and the animation helpers) known to content by name.
void RegisterCharacterTypes(engine::Engine& engine);
