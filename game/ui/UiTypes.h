#pragma once

namespace engine {
class Engine;
}

// Makes the component classes of this folder (the screens' pieces and transient visuals) known
// to content by name.
void RegisterUiTypes(engine::Engine& engine);
