/*
 * Binds the title, lobby, shop and time components to the names content uses for them. It only
 * fills the engine's registry and holds no state of its own.
 */
#include "game/ui/meta/MetaTypes.h"

#include "engine/Engine.h"
#include "game/ui/meta/CurrencyUI.h"
#include "game/ui/meta/DailyReset.h"
#include "game/ui/meta/EnergyUI.h"
#include "game/ui/meta/InternetCheck.h"
#include "game/ui/meta/TimeCheck.h"
#include "game/ui/meta/UI_HeroInfoPopup.h"
#include "game/ui/meta/UI_LobbyScene.h"
#include "game/ui/meta/UI_PurchaseShop.h"
#include "game/ui/meta/UI_PurchaseShopItem.h"
#include "game/ui/meta/UI_SettingPopup.h"
#include "game/ui/meta/UI_SkillInventoryItem.h"
#include "game/ui/meta/UI_SkillInventoryPopup.h"
#include "game/ui/meta/UI_SkillSlotItem.h"
#include "game/ui/meta/UI_TitleScene.h"

// Each string is the key content looks a component up by, so it must match the content exactly,
// and a new component needs both its include and a line here. CurrencyUI is left out because it is
// abstract and cannot be created; its subclasses GemUI, GoldUI and PowerPointUI are registered in
// its place.
void RegisterMetaTypes(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.registry();
    registry.Register<DailyReset>("DailyReset");
    registry.Register<EnergyUI>("EnergyUI");
    registry.Register<GemUI>("GemUI");
    registry.Register<GoldUI>("GoldUI");
    registry.Register<InternetCheck>("InternetCheck");
    registry.Register<PowerPointUI>("PowerPointUI");
    registry.Register<TimeCheck>("TimeCheck");
    registry.Register<UI_HeroInfoPopup>("UI_HeroInfoPopup");
    registry.Register<UI_LobbyScene>("UI_LobbyScene");
    registry.Register<UI_PurchaseShop>("UI_PurchaseShop");
    registry.Register<UI_PurchaseShopItem>("UI_PurchaseShopItem");
    registry.Register<UI_SettingPopup>("UI_SettingPopup");
    registry.Register<UI_SkillInventoryItem>("UI_SkillInventoryItem");
    registry.Register<UI_SkillInventoryPopup>("UI_SkillInventoryPopup");
    registry.Register<UI_SkillSlotItem>("UI_SkillSlotItem");
    registry.Register<UI_TitleScene>("UI_TitleScene");
}
