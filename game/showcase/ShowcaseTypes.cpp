#include "game/showcase/ShowcaseTypes.h"

#include "engine/Engine.h"
#include "game/showcase/GamesServicesShowcase.h"
#include "game/showcase/ShowcaseDirector.h"

void RegisterShowcaseTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<GamesServicesShowcase>("GamesServicesShowcase");
    registry.Register<ShowcaseDirector>("ShowcaseDirector");
}
