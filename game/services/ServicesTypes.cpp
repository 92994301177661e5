#include "game/services/ServicesTypes.h"

#include "engine/Engine.h"
#include "game/services/GamesServicesScreen.h"
#include "game/services/InternetTimerManager.h"

void RegisterServicesTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<GamesServicesScreen>("GamesServicesScreen");
    registry.Register<InternetTimerManager>("InternetTimerManager");
}
