#include "game/services/ServicesTypes.h"

#include "engine/Engine.h"
#include "game/services/PurchaseDialog.h"
#include "game/services/PurchaseManager.h"

void RegisterServicesTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<PurchaseDialog>("PurchaseDialog");
    registry.Register<PurchaseManager>("PurchaseManager");
}
