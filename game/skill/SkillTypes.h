#pragma once

namespace engine {
class Engine;
}

// Registers the skill components by the names their templates use.
void RegisterSkillTypes(engine::Engine& engine);
