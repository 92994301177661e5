#pragma once

#include "game/world/IStageFactory.h"

// Builds a room from its layout "Stage/Room_{ID}" and gives it the behaviour of its room type.
// A room that cannot be played (a type without a behaviour, a missing gate) is destroyed at
// once and reported, so no half-built room is ever handed out.
class StageFactory final : public IStageFactory {
public:
    engine::GameObject* CreateStageInstance(const RoomData& roomData) override;
};
