#pragma once

namespace engine {
class GameObject;
}
struct RoomData;

// Makes the object of a room from its table row.
class IStageFactory {
public:
    virtual ~IStageFactory() = default;
    // The room, with its behaviour in place; null when it cannot be built.
    virtual engine::GameObject* CreateStageInstance(const RoomData& roomData) = 0;
};
