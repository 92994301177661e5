/*
 * Climbs from `beside` to its topmost transform and parents the new object there, unless `beside`
 * is itself the top.
 */
#include "game/monster/InRoom.h"

#include "engine/core/Transform.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"

engine::GameObject* InstantiateInRoom(std::string_view path, engine::Transform& beside) {
    engine::Transform* room = &beside.root();
    if (room == &beside) room = nullptr;
    return Managers::Resource().Instantiate(path, room);
}
