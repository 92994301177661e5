#include "game/autoplay/ShopSpender.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Managers.h"
#include "game/data/Database.h"
#include "game/services/LocalAdsPanels.h"
#include "game/ui/UIManager.h"
#include "game/ui/meta/UI_HeroInfoPopup.h"
#include "game/ui/meta/UI_LobbyScene.h"

namespace {

template <class Screen, class Buttons>
engine::GameObject* Shown(const Screen& screen, Buttons button) {
    engine::Button* widget = screen.GetButton(button);
    return widget && widget->gameObject().activeInHierarchy() ? &widget->gameObject() : nullptr;
}

bool UpgradeDue() { return !Database::Instance()->GameData.IsMaxUpgrade() && UI_HeroInfoPopup::CanAffordUpgrade(); }

}  // namespace

engine::GameObject* ShopSpender::Next() const {
    UIManager& ui = Managers::UI();
    const auto* lobby = dynamic_cast<const UI_LobbyScene*>(ui.SceneUI());
    if (!lobby) return nullptr;
    // Short of energy, it watches an advert for more, and closes the advert once it has run.
    if (const auto* advert = engine::Engine::Current().world().FindObjectOfType<AdvertPanel>()) {
        const engine::Transform* close = advert->transform().Find("CloseButton");
        return advert->seconds <= 0 && close ? &close->gameObject() : nullptr;
    }
    const engine::GameObject* energy = lobby->GetObject(UI_LobbyScene::Objects::EnergyBuyPopup);
    if (energy && energy->activeInHierarchy()) return Shown(*lobby, UI_LobbyScene::Buttons::BuyWithAdsButton);
    const UI_HeroInfoPopup* hero = ui.PeekPopupUI<UI_HeroInfoPopup>();
    if (!hero) return UpgradeDue() && !ui.TopPopup() ? Shown(*lobby, UI_LobbyScene::Buttons::HeroInfoButton) : nullptr;
    if (engine::GameObject* later = Shown(*hero, UI_HeroInfoPopup::Buttons::ReviewNoButton)) return later;
    return Shown(*hero, UpgradeDue() ? UI_HeroInfoPopup::Buttons::UpgradeButton : UI_HeroInfoPopup::Buttons::BackButton);
}
