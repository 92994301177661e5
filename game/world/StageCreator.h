#pragma once

#include "game/world/StageFactory.h"

// Makes one room of a run; a new creator serves each room.
class StageCreator {
public:
    engine::GameObject* CreateStage(const RoomData& roomData) { return _stageFactory.CreateStageInstance(roomData); }

private:
    StageFactory _stageFactory;
};
