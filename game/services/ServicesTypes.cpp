/*
 * Enters the platform-service components in the engine's component registry, one call per class.
 * The string is the key by which content finds the class, so a class can be renamed in C++ without
 * touching content as long as its string stays the same.
 */
#include "game/services/ServicesTypes.h"

#include "engine/Engine.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GamesServicesScreen.h"
#include "game/services/LocalAdsPanels.h"
#include "game/services/PlatformDialog.h"
#include "game/services/PurchaseManager.h"
#include "game/services/StoreReview.h"

void RegisterServicesTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<AdsManager>("AdsManager");
    registry.Register<AdvertPanel>("AdvertPanel");
    registry.Register<AnalyticsManager>("AnalyticsManager");
    registry.Register<GamesServicesScreen>("GamesServicesScreen");
    registry.Register<PlatformDialog>("PlatformDialog");
    registry.Register<PurchaseManager>("PurchaseManager");
    registry.Register<StoreReview>("StoreReview");
}
