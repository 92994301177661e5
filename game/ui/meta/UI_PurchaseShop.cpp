/*
 * Sells the shop's offers and writes what they give into the player's record. Init fills the tiles
 * from the product lists; OpenBuyPopup takes an offer, remembers it in m_Clicked and either shows
 * the buy panel or goes straight on by payment type. Gems are spent at once on Yes, while adverts
 * and store purchases grant only in their callbacks. The package is tracked by its id among the
 * purchased products, which both prevents a second grant and hides the offer. While open, the
 * popup also replaces the lobby's background.
 */
#include "game/ui/meta/UI_PurchaseShop.h"

#include "engine/Engine.h"
#include "engine/render/Sprites.h"
#include "engine/ui/TextFormat.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SceneManagerEx.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/core/UtilsEx.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PurchaseManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/meta/DailyReset.h"
#include "game/ui/meta/InternetCheck.h"
#include "game/ui/meta/UI_LobbyScene.h"
#include "game/ui/meta/UI_PurchaseShopItem.h"
#include "game/ui/meta/UI_SettingPopup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace {

using EnumTypes::ECurrencyType;

const GSSO_GameData& Settings() { return Database::Instance()->GameData; }

// Null when the scene's UI is not the lobby or there is none, so callers test it before use.
UI_LobbyScene* Lobby() { return dynamic_cast<UI_LobbyScene*>(Managers::UI().SceneUI()); }

// A gem price as a whole number of gems; none when the price text is not one.
std::optional<int> GemPrice(const std::string& price) {
    int gems = 0;
    const auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), gems);
    // The whole text must be digits. "50" gives 50; "4.99" and "50 " stop before the end, an empty
    // text and a number too large for an int report an error, and "-5" parses but is refused as
    // negative. "0" is accepted.
    if (error != std::errc{} || end != price.data() + price.size() || gems < 0) return std::nullopt;
    return gems;
}

bool PackageBought() {
    const std::vector<std::string>& bought = Managers::Game().PurchasedProducts();
    return std::find(bought.begin(), bought.end(), UI_PurchaseShop::NonConsumable_Package01_ID) != bought.end();
}

void Confirm() {
    Managers::UI().ShowPopupUI<UI_Popup>("UI_ConfirmationPopup");
}

// The grants live outside the shop: a store report that comes after the shop closed still
// reaches the player's record and the save.
void GrantGems(const GSSO_GameData::Product& offer) {
    GameManager& game = Managers::Game();
    game.SetGem(game.Gem() + offer.GetCount);
    Log::Show(engine::Format("잼 구입 완료 : {0}", offer.GetCount), Log::ColorType::Green);
    AnalyticsManager::Instance()->LogEvent_Shop("Gem_" + std::to_string(offer.GetCount));
    game.SaveGame();
}

// False when the package was granted before (a repeated report grants nothing).
bool GrantPackage() {
    if (PackageBought()) return false;
    GameManager& game = Managers::Game();
    std::vector<std::string> bought = game.PurchasedProducts();
    // The list is copied, extended and set back as a whole. The id and the four amounts below
    // share one save, so the mark that blocks a repeat is written together with what it stands
    // for.
    bought.emplace_back(UI_PurchaseShop::NonConsumable_Package01_ID);
    game.SetPurchasedProducts(std::move(bought));
    const GSSO_GameData::PackageProduct& package = Settings().PurchaseProduct.PackageProducts;
    game.SetGold(game.Gold() + package.GetGoldCount);
    game.SetEnergy(game.Energy() + package.GetEnergyCount);
    game.SetGem(game.Gem() + package.GetGemCount);
    game.SetPowerPoint(game.PowerPoint() + package.GetPowerPointCount);
    AnalyticsManager::Instance()->LogEvent_Support_package_Buy();
    game.SaveGame();
    return true;
}

}  // namespace

bool UI_PurchaseShop::Init() {
    if (!UI_Popup::Init()) return false;
    BindObject<Objects>(true);
    BindButton<Buttons>(true);
    BindImage<Images>(true);
    BindText<Texts>(true);

    const std::array<std::pair<Buttons, void (UI_PurchaseShop::*)()>, 5> clicks{{
        {Buttons::ExitBuyPopupButton, &UI_PurchaseShop::OnClickExitBuyPopupButton},
        {Buttons::NoButton, &UI_PurchaseShop::OnClickBuyNoButton},
        {Buttons::SettingButton, &UI_PurchaseShop::OnClickSettingButton},
        {Buttons::YesButton, &UI_PurchaseShop::OnClickBuyYesButton},
        {Buttons::PackageButton, &UI_PurchaseShop::OnClickPackageButton},
    }};
    for (const auto& [button, handler] : clicks)
        if (engine::Button* widget = GetButton(button))
            BindEvent(widget->gameObject(), *this, [this, handler = handler] { (this->*handler)(); });
    HidePauseBlack();

    // Subscribed first, then asked: a day that has passed always zeroes the count.
    DailyReset_ = gameObject().GetComponentInChildren<DailyReset>(true);
    if (DailyReset* reset = DailyReset_.get()) {
        reset->OnResetData.Add(*this, [] {
            Managers::Game().SetGoldAdWatchCount(0);
            Managers::Game().SaveGame();
        });
        reset->CheckAndReset();
    }
    InternetCheck_ = gameObject().GetComponentInChildren<InternetCheck>(true);
    // Reads the record each time it is called, so it follows the count without being set again.
    // With a limit of 5, counts 0 to 4 pass and 5 fails.
    if (InternetCheck* check = InternetCheck_.get())
        check->ConditionalStatement = [] { return Managers::Game().GoldAdWatchCount() < Settings().RewardGoldADCount; };

    Show(Objects::BuyPopup, false);
    RefreshRewardCountText();
    if (UI_LobbyScene* lobby = Lobby()) lobby->SetPurchaseShopBackground();
    FillTiles();
    if (PackageBought()) SoldOut();
    // A package bought on another installation comes back from the store.
    engine::Weak<UI_PurchaseShop> self = this;
    // Restoring only marks the package as owned: unlike GrantPackage, it adds no gold, energy,
    // gems or power points. The answer may come after the popup is gone, hence the weak reference;
    // the id is still recorded and saved then, and only hiding the offer is skipped.
    PurchaseManager::Instance()->RestorePurchases([self](const engine::Product& product) {
        if (product.id != NonConsumable_Package01_ID || PackageBought()) return;
        std::vector<std::string> bought = Managers::Game().PurchasedProducts();
        bought.emplace_back(NonConsumable_Package01_ID);
        Managers::Game().SetPurchasedProducts(std::move(bought));
        Managers::Game().SaveGame();
        if (self) self->SoldOut();
    });
    return true;
}

// Tiles are matched to offers by position, gems first and then gold, so the order of the tiles in
// the template must follow the two lists. The numbers given to SetData start at 1: after 3 gem
// offers, the first gold offer is number 4.
void UI_PurchaseShop::FillTiles() {
    const GSSO_GameData::PurchaseShop& products = Settings().PurchaseProduct;
    std::vector<const GSSO_GameData::Product*> offers;
    for (const auto* list : {&products.GemProducts, &products.GoldProducts})
        for (const GSSO_GameData::Product& product : *list) offers.push_back(&product);
    const std::vector<UI_PurchaseShopItem*> tiles = gameObject().GetComponentsInChildren<UI_PurchaseShopItem>(true);
    if (tiles.size() != offers.size())
        Log::Show("UI_PurchaseShop : the template holds " + std::to_string(tiles.size()) + " tiles for " +
                      std::to_string(offers.size()) + " offers",
                  Log::ColorType::Red);
    // Goes only as far as both sides reach: 6 offers on 5 tiles leave the last offer out, and a
    // surplus tile gets no data.
    for (std::size_t i = 0; i < std::min(tiles.size(), offers.size()); ++i) {
        tiles[i]->SetData(*offers[i], *this, static_cast<int>(i) + 1);
        m_PurchaseShopItems.push_back(tiles[i]);
    }
}

void UI_PurchaseShop::OnDisable() {
    // The managers may already be gone when the popup is disabled at shutdown, and both Lobby and
    // the background it restores go through them.
    if (!Managers::Instance()) return;
    if (UI_LobbyScene* lobby = Lobby()) lobby->SetLobbyBackground();
}

// The lobby passes the press on without a click of its own while the buy panel is open, so the
// click is played here. Only the panel closes; the shop stays.
void UI_PurchaseShop::OnBackKey() {
    if (!Shown(Objects::BuyPopup)) return UI_Popup::OnBackKey();
    Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_BUTTON_CLICK_BASIC, 1, 1);
    Show(Objects::BuyPopup, false);
}

bool UI_PurchaseShop::GoldAdvertAvailable() const {
    const InternetCheck* check = InternetCheck_.get();
    return check && check->Activate;
}

void UI_PurchaseShop::OpenBuyPopup(const GSSO_GameData::Product& product) {
    // Kept as a copy, because Yes arrives in a later event and has to know which offer the panel
    // was showing.
    m_Clicked = product;
    // Offers marked for the panel stop here until Yes. The others act at once: an advert if one is
    // available, real money through the store. A gem price starts nothing on that path, since gems
    // are spent only after Yes.
    if (product.ShouldShowPopup) {
        if (engine::Image* icon = GetImage(Images::BuyProducIcon); icon && !product.Icon.empty()) {
            icon->sprite = engine::Engine::Current().sprites().Load(product.Icon);
            icon->SetNativeSize();
        }
        if (engine::Text* count = GetText(Texts::BuyGetCountText)) count->text = "+" + std::to_string(product.GetCount);
        if (engine::Text* price = GetText(Texts::BuyPriceText))
            price->text = product.PaymentType == ECurrencyType::Money ? "$" + product.Price : product.Price;
        Show(Objects::BuyPopup, true);
        return;
    }
    if (product.PaymentType == ECurrencyType::AD) {
        if (GoldAdvertAvailable()) WatchGoldAdvert(product);
        return;
    }
    if (product.PaymentType == ECurrencyType::Money) StartGemPurchase(product);
}

void UI_PurchaseShop::OnClickBuyYesButton() {
    // Real money goes through the store: Yes starts the purchase and grants nothing itself.
    if (m_Clicked.PaymentType == ECurrencyType::Money) return StartGemPurchase(m_Clicked);
    // Gems for gold is the one exchange made here; another pairing does nothing.
    if (m_Clicked.PaymentType == ECurrencyType::Gem && m_Clicked.GetCurrencyType == ECurrencyType::Gold)
        BuyGoldWithGems(m_Clicked);
}

void UI_PurchaseShop::BuyGoldWithGems(const GSSO_GameData::Product& offer) {
    const std::optional<int> price = GemPrice(offer.Price);
    if (!price) {
        Log::Show("UI_PurchaseShop : the gem price \"" + offer.Price + "\" is not a whole number; nothing is sold",
                  Log::ColorType::Red);
        return;
    }
    GameManager& game = Managers::Game();
    // Nothing has changed yet at this point, so a refusal leaves the record as it was and the
    // panel open, with the Yes label blinking. With 120 gems, a price of 100 and a count of 1000,
    // the sale leaves 20 gems and adds 1000 gold.
    if (game.Gem() < *price) {
        StopCoroutine(m_blink);
        if (engine::Text* yes = GetText(Texts::TextYes)) {
            yes->color = {1, 1, 1, 1};
            m_blink = StartCoroutine(UtilsEx::UI_CoBlinkText(*yes));
        }
        Managers::Sound().Play(EnumTypes::Sound::Effect, "재화부족효과음", 1, 1);
        return;
    }
    game.SetGem(game.Gem() - *price);
    game.SetGold(game.Gold() + offer.GetCount);
    Log::Show(engine::Format("골드 구입 완료 : {0}", offer.GetCount), Log::ColorType::Green);
    AnalyticsManager::Instance()->LogEvent_Shop("Gold_" + std::to_string(offer.GetCount));
    Confirm();
    game.SaveGame();
    Show(Objects::BuyPopup, false);
}

void UI_PurchaseShop::WatchGoldAdvert(const GSSO_GameData::Product& offer) {
    Log::Show("광고 시청 클릭!", Log::ColorType::Green);
    // The amount is copied into the callback, which may run after the offer referred to has
    // changed. Gold and watch count go into one save, and the label is redrawn after that from the
    // new count.
    AdsManager::Instance()->ShowRewardAd(*this, [this, gold = offer.GetCount] {
        GameManager& game = Managers::Game();
        game.SetGold(game.Gold() + gold);
        game.SetGoldAdWatchCount(game.GoldAdWatchCount() + 1);
        game.SaveGame();
        RefreshRewardCountText();
        AnalyticsManager::Instance()->Event_Shop_Gold_AD();
    });
}

void UI_PurchaseShop::StartGemPurchase(const GSSO_GameData::Product& offer) {
    // The cover goes up before the store is asked; the success and failure handlers both take it
    // down first.
    ShowPauseBlack();
    engine::Weak<UI_PurchaseShop> self = this;
    // The store gets the same product id for each gem offer, so the amount granted comes from the
    // offer captured here and not from the store's product. It is captured by value, since
    // m_Clicked may hold another offer by the time the store answers.
    PurchaseManager::Instance()->InitiatePurchase(
        kGemProductID,
        {[self, offer](const engine::Product& product) {
             // With the shop closed there is no cover to lift and no confirmation is shown, but
             // the gems are still granted.
             if (self)
                 self->OnInappPurchaseSuccess(product, offer);
             else
                 GrantGems(offer);
         },
         [self](const engine::Product& product, engine::PurchaseFailureReason reason) {
             if (self) self->OnPurchaseFailed(product, reason);
         }});
}

void UI_PurchaseShop::OnClickPackageButton() {
    if (PackageBought()) return SoldOut();
    ShowPauseBlack();
    engine::Weak<UI_PurchaseShop> self = this;
    PurchaseManager::Instance()->InitiatePurchase(
        NonConsumable_Package01_ID,
        {[self](const engine::Product& product) {
             if (self)
                 self->OnInappPurchasePackageSuccess(product);
             else
                 GrantPackage();
         },
         [self](const engine::Product& product, engine::PurchaseFailureReason reason) {
             // A failed purchase grants nothing, so once the shop has closed there is nothing left
             // to do.
             if (self) self->OnInappPurchasePackageFailed(product, reason);
         }});
}

void UI_PurchaseShop::OnInappPurchaseSuccess(const engine::Product& product, const GSSO_GameData::Product& offer) {
    HidePauseBlack();
    Log::Show("결재 성공! : " + product.id, Log::ColorType::Green);
    GrantGems(offer);
    Confirm();
}

void UI_PurchaseShop::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
    HidePauseBlack();
    Log::Show(engine::Format("구매 실패 - {0}, {1}", product.id, engine::NameOf(reason)), Log::ColorType::White);
}

void UI_PurchaseShop::OnInappPurchasePackageSuccess(const engine::Product& product) {
    HidePauseBlack();
    // A repeated report only hides the offer. GrantPackage would refuse it anyway, but without
    // this return the player would see a second confirmation.
    if (PackageBought()) return SoldOut();
    Log::Show("패키지 결재 성공! : " + product.description, Log::ColorType::Green);
    GrantPackage();
    Confirm();
    SoldOut();
}

void UI_PurchaseShop::OnInappPurchasePackageFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
    HidePauseBlack();
    Log::Show(engine::Format("패키지 구매 실패 - {0}, {1}", product.id, engine::NameOf(reason)), Log::ColorType::White);
}

void UI_PurchaseShop::OnClickSettingButton() { Managers::UI().ShowPopupUI<UI_SettingPopup>(); }

// Hides the group and changes nothing in the record, so it may be called repeatedly.
void UI_PurchaseShop::SoldOut() { Show(Objects::PackageGroup, false); }

void UI_PurchaseShop::RefreshRewardCountText() {
    const int limit = Settings().RewardGoldADCount;
    // Shows the adverts left, not those watched: with a limit of 5 and 2 watched it reads 3/5. A
    // count above the limit, such as 6, gives 0/5 instead of a negative number.
    if (engine::Text* count = GetText(Texts::RewardCountText))
        count->text = engine::Format("{0}/{1}", std::max(limit - Managers::Game().GoldAdWatchCount(), 0), limit);
}

void UI_PurchaseShop::Show(Objects object, bool shown) {
    if (engine::GameObject* found = GetObject(object)) found->SetActive(shown);
}

bool UI_PurchaseShop::Shown(Objects object) const {
    const engine::GameObject* found = GetObject(object);
    return found && found->activeSelf();
}
