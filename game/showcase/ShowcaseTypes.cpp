#include "game/showcase/ShowcaseTypes.h"

#include "engine/Engine.h"
#include "game/showcase/PurchasesShowcase.h"
#include "game/showcase/ServicesShowcaseDirector.h"
#include "game/showcase/ShowcaseDirector.h"

void RegisterShowcaseTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<PurchasesShowcase>("PurchasesShowcase");
    registry.Register<ServicesShowcaseDirector>("ServicesShowcaseDirector");
    registry.Register<ShowcaseDirector>("ShowcaseDirector");
}
