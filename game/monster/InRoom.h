#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A new object of the template at `path` (under Prefabs/) in the room that holds `beside`: at
// the top of its hierarchy, so that it outlives `beside` and goes when the room goes. An object
// that stands in no room puts it at the top level.
engine::GameObject* InstantiateInRoom(std::string_view path, engine::Transform& beside);
