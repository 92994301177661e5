/*
 * Chooses one click at a time by reading the lobby's screens afresh on each call, keeping no state
 * of its own. Next checks from what lies on top down to the lobby itself: advert, energy popup,
 * skill inventory, hero tab. The first one that applies decides the answer, so the order of the
 * checks matters.
 */
#include "game/autoplay/ShopSpender.h"

#include "engine/core/GameObject.h"
#include "game/core/Managers.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/autoplay/PopupAnswers.h"
#include "game/ui/UIManager.h"
#include "game/ui/meta/UI_HeroInfoPopup.h"
#include "game/ui/meta/UI_LobbyScene.h"
#include "game/ui/meta/UI_SkillInventoryPopup.h"
#include "game/ui/meta/UI_SkillSlotItem.h"

#include <algorithm>

namespace {

template <class Screen, class Buttons>
engine::GameObject* Shown(const Screen& screen, Buttons button) {
    // A button that is missing or hidden gives null, so a caller is never handed a widget that is
    // not on screen.
    engine::Button* widget = screen.GetButton(button);
    return widget && widget->gameObject().activeInHierarchy() ? &widget->gameObject() : nullptr;
}

bool UpgradeDue() { return !Database::Instance()->GameData.IsMaxUpgrade() && UI_HeroInfoPopup::CanAffordUpgrade(); }

// Its first skill: while it has learned none, the first skill of the first slot (the one the
// slot's inventory shows first) comes before an upgrade once the gold reaches its price.
bool SkillDue() {
    // One learned skill is enough to end this for good; from then on only upgrades are bought.
    if (!Managers::Game().LearnedSkillIDs().empty()) return false;
    const GSSO_GameData& data = Database::Instance()->GameData;
    if (data.SkillSlotInfos.empty() || data.SkillSlotInfos.front().SkillIDs.empty()) return false;
    const int first = data.SkillSlotInfos.front().SkillIDs.front();
    // A skill without a product entry has no price to compare with, so it is never due.
    const auto product = std::ranges::find(data.SkillProducts, first, &GSSO_GameData::SkillProduct::SkillID);
    return product != data.SkillProducts.end() && Managers::Game().Gold() >= product->SkillPrice;
}

engine::GameObject* FirstSlot(const UI_HeroInfoPopup& hero) {
    const engine::GameObject* slot = hero.GetObject(UI_HeroInfoPopup::Objects::Slot_1);
    const UI_SkillSlotItem* item = slot ? slot->GetComponent<UI_SkillSlotItem>() : nullptr;
    return item ? Shown(*item, UI_SkillSlotItem::Buttons::SoltButton) : nullptr;
}

}  // namespace

engine::GameObject* ShopSpender::Next() const {
    UIManager& ui = Managers::UI();
    const auto* lobby = dynamic_cast<const UI_LobbyScene*>(ui.SceneUI());
    if (!lobby) return nullptr;
    // Short of energy, it watches an advert for more, and closes the advert once it has run.
    if (const PopupAnswers::AdvertOnScreen advert = PopupAnswers::Advert(); advert.shown) return advert.close;
    const engine::GameObject* energy = lobby->GetObject(UI_LobbyScene::Objects::EnergyBuyPopup);
    if (energy && energy->activeInHierarchy()) return Shown(*lobby, UI_LobbyScene::Buttons::BuyWithAdsButton);
    // The inventory is left by its back button unless the first skill is due and the popup itself
    // finds the gold sufficient.
    if (const UI_SkillInventoryPopup* skills = ui.PeekPopupUI<UI_SkillInventoryPopup>())
        return Shown(*skills, SkillDue() && skills->HasRequiredGold() ? UI_SkillInventoryPopup::Buttons::PurchaseButton
                                                                       : UI_SkillInventoryPopup::Buttons::BackButton);
    const UI_HeroInfoPopup* hero = ui.PeekPopupUI<UI_HeroInfoPopup>();
    // The hero tab is opened only when there is something to buy and no other popup is up.
    // Otherwise null tells the caller that nothing is left to click.
    if (!hero)
        return (SkillDue() || UpgradeDue()) && !ui.TopPopup() ? Shown(*lobby, UI_LobbyScene::Buttons::HeroInfoButton)
                                                              : nullptr;
    if (engine::GameObject* later = Shown(*hero, UI_HeroInfoPopup::Buttons::ReviewNoButton)) return later;
    // The skill comes before the upgrade, so that the upgrade does not use up the gold for it.
    if (SkillDue()) return FirstSlot(*hero);
    return Shown(*hero, UpgradeDue() ? UI_HeroInfoPopup::Buttons::UpgradeButton : UI_HeroInfoPopup::Buttons::BackButton);
}
