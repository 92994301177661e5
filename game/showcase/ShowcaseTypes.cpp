/*
 * Registers the showcase components with the engine, each under its own class name, which is the
 * name a showcase scene's content uses. A new showcase needs both its header above and a line in
 * the function; without the line it compiles, but content that names it finds no class.
 */
#include "game/showcase/ShowcaseTypes.h"

#include "engine/Engine.h"
#include "game/showcase/AdsShowcase.h"
#include "game/showcase/GamesServicesShowcase.h"
#include "game/showcase/MonsterShowcase.h"
#include "game/showcase/OffersShowcase.h"
#include "game/showcase/PurchasesShowcase.h"
#include "game/showcase/ServicesShowcaseDirector.h"
#include "game/showcase/ShowcaseDirector.h"
#include "game/showcase/SkillShowcase.h"

void RegisterShowcaseTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<AdsShowcase>("AdsShowcase");
    registry.Register<GamesServicesShowcase>("GamesServicesShowcase");
    registry.Register<MonsterShowcase>("MonsterShowcase");
    registry.Register<OffersShowcase>("OffersShowcase");
    registry.Register<PurchasesShowcase>("PurchasesShowcase");
    registry.Register<ServicesShowcaseDirector>("ServicesShowcaseDirector");
    registry.Register<ShowcaseDirector>("ShowcaseDirector");
    registry.Register<SkillShowcase>("SkillShowcase");
}
