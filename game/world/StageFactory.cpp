#include "game/world/StageFactory.h"

#include "engine/Engine.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/data/GSSO_StageData.h"
#include "game/world/AbsBaseStage.h"
#include "game/world/Gate.h"
#include "game/world/RoomGround.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// The behaviour of each room type, by its registered name; the later types have none.
constexpr std::array<std::string_view, 5> kStageClasses = {
    "DefaultStage", "ObstacleStage", "BasicMonsterStage", "EliteMonsterStage", "BosstMonsterStage"};

}  // namespace

engine::GameObject* StageFactory::CreateStageInstance(const RoomData& roomData) {
    const std::string path = "Stage/Room_" + std::to_string(roomData.ID);
    engine::GameObject* room = Managers::Resource().Instantiate(path);
    if (!room) return nullptr;

    // Its colliders stand where it was built until the next physics step, while its behaviour
    // moves the room itself to the origin at once.
    const engine::Vec3 built = room->transform.position();
    engine::Engine& engine = engine::Engine::Current();
    const auto type = static_cast<std::size_t>(roomData.roomType);
    AbsBaseStage* stage =
        type < kStageClasses.size() ? dynamic_cast<AbsBaseStage*>(engine.registry().Add(*room, kStageClasses[type])) : nullptr;
    std::string problem;
    if (!stage) {
        problem = "room type " + std::string(EnumTypes::kRoomTypeNames.at(type)) + " has no room behaviour";
    } else if (!stage->DepartureGate() || !stage->ArrivalGate()) {
        problem = "needs a gate of each type (Departure and Arrival) tagged \"Portal\"";
    } else if (!HasGroundBelow(stage->DepartureGate()->BottomPosition() + built)) {
        problem = "has no ground under its departure gate";
    } else {
        stage->RoomID = roomData.ID;
        stage->Do_Initialized();
        return room;
    }
    engine.logger().Error("Room " + std::to_string(roomData.ID) + " (Prefabs/" + path + "): " + problem + "; not built");
    room->world().Destroy(*room);
    return nullptr;
}
