#include "game/world/AbsBaseStage.h"

#include "engine/Engine.h"
#include "game/core/Log.h"
#include "game/core/Tag.h"

#include <string>

namespace {

engine::TileLayerRenderer* TileLayer(const engine::Transform* terrain, std::string_view name) {
    const engine::Transform* layer = terrain ? terrain->Find(name) : nullptr;
    return layer ? layer->gameObject().GetComponent<engine::TileLayerRenderer>() : nullptr;
}

}  // namespace

bool AbsBaseStage::Initialized() {
    const engine::Transform* terrain = transform().Find("Layer_TileTerrain");
    Layer_OutGround = TileLayer(terrain, "Layer_OutGround");
    Layer_Near = TileLayer(terrain, "Layer_Near");
    if (!Layer_OutGround || !Layer_Near) {
        engine::Engine::Current().logger().Error(
            gameObject().name + ": needs \"Layer_TileTerrain\" with the tile layers \"Layer_OutGround\" and \"Layer_Near\"");
    }
    // The camera may show below the room, to keep the hero above the HUD's buttons: the earth
    // goes on down there.
    for (engine::TileLayerRenderer* layer : {Layer_OutGround.get(), Layer_Near.get()})
        if (layer) layer->extendBelow = true;

    const engine::Transform* monsters = transform().Find("Layer_Monster");
    MonsterCount = monsters ? monsters->childCount() : 0;

    // Every live portal counts, so the previous room must be gone before the next is built.
    const std::vector<engine::GameObject*> portals = gameObject().world().FindGameObjectsWithTag(Tag::TAG_PORTAL);
    if (portals.size() > 2) Log::Show("포탈 개수 이상함 : " + std::to_string(portals.size()), Log::ColorType::Red);
    for (engine::GameObject* portal : portals) {
        Gate* gate = portal->GetComponent<Gate>();
        if (!gate) continue;
        (gate->portalType == Gate::PortalType::Arrival ? m_ArrivalGate : m_DepartureGate) = gate;
    }

    const bool ok = Do_Initialized();
    if (!ok) Log::Show("Stage Initialized error", Log::ColorType::Red);
    return ok;
}

bool AbsBaseStage::EnterAtOrigin(std::string_view logLine) {
    Log::Show(logLine, Log::ColorType::Green);
    transform().SetPosition({0, 0, 0});
    return true;
}
