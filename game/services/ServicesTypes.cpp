#include "game/services/ServicesTypes.h"

#include "engine/Engine.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalAdsPanels.h"

void RegisterServicesTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<AdsManager>("AdsManager");
    registry.Register<AdvertPanel>("AdvertPanel");
    registry.Register<ConsentDialog>("ConsentDialog");
}
