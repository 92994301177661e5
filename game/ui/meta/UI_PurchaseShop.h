#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Weak.h"
#include "engine/platform/services/PurchaseService.h"
#include "game/data/GSSO_GameData.h"
#include "game/ui/UI_Popup.h"

#include <string_view>
#include <vector>

class DailyReset;
class InternetCheck;
class UI_PurchaseShopItem;

// The lobby's shop tab: gems for real money, gold for gems (asked first in the buy panel), gold
// for a rewarded advert a few times a day, and the one-time package for real money. A store
// purchase grants exactly the offer it was started for, from its own completion report, and
// the grant reaches the save even when the shop has closed meanwhile.
class UI_PurchaseShop final : public UI_Popup {
public:
    UI_ENUM(Objects, BuyPopup, PackageGroup, PauseBlack);
    UI_ENUM(Buttons, SettingButton, NoButton, YesButton, ExitBuyPopupButton, PackageButton);
    UI_ENUM(Images, BuyProducIcon);
    UI_ENUM(Texts, BuyPriceText, BuyGetCountText, TextYes, RemainTimeText, RewardCountText);

    // The package's product id, and its mark in the player's purchases once bought.
    static constexpr std::string_view NonConsumable_Package01_ID = "package_01";
    // The store's product of every gem offer.
    static constexpr std::string_view kGemProductID = "consumable";

    bool Init() override;
    void OnDisable() override;
    // The buy panel first, when it is shown.
    void OnBackKey() override;

    void OpenBuyPopup(const GSSO_GameData::Product& product);
    void OnClickBuyYesButton();
    void OnClickBuyNoButton() { Show(Objects::BuyPopup, false); }
    void OnClickExitBuyPopupButton() { Show(Objects::BuyPopup, false); }
    void OnClickSettingButton();
    void OnClickPackageButton();
    void SoldOut();
    void RefreshRewardCountText();
    void ShowPauseBlack() { Show(Objects::PauseBlack, true); }
    void HidePauseBlack() { Show(Objects::PauseBlack, false); }
    bool GoldAdvertAvailable() const;
    const std::vector<engine::Weak<UI_PurchaseShopItem>>& Items() const { return m_PurchaseShopItems; }

    // The store's reports of a purchase started here.
    void OnInappPurchaseSuccess(const engine::Product& product, const GSSO_GameData::Product& offer);
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason);
    void OnInappPurchasePackageSuccess(const engine::Product& product);
    void OnInappPurchasePackageFailed(const engine::Product& product, engine::PurchaseFailureReason reason);

    GSSO_GameData::Product m_Clicked;  // the offer last pressed

private:
    void FillTiles();
    void WatchGoldAdvert(const GSSO_GameData::Product& offer);
    void StartGemPurchase(const GSSO_GameData::Product& offer);
    void BuyGoldWithGems(const GSSO_GameData::Product& offer);
    void Show(Objects object, bool shown);
    bool Shown(Objects object) const;

    std::vector<engine::Weak<UI_PurchaseShopItem>> m_PurchaseShopItems;
    engine::Weak<InternetCheck> InternetCheck_;
    engine::Weak<DailyReset> DailyReset_;
    engine::CoroutineId m_blink = 0;
};
