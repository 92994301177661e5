/*
 * Runs the revive offer, with time stopped while the popup is enabled. The gem and advert routes
 * meet in Revive; the exit button and the back key meet in LeaveToResult. A gem click without
 * enough gems opens the purchase panel, whose buttons arrive as messages in OnClickMessage. A
 * completed purchase adds gems, saves and hides the panel but does not revive, so the player still
 * has to press the gem button afterwards.
 */
#include "game/ui/UI_RevivePopup.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"
#include "game/character/CharacterController.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/core/UtilsEx.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PurchaseManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameResultPopup.h"

namespace {
int Price() { return Database::Instance()->GameData.RequiredReviveGem; }
}  // namespace

std::string UI_RevivePopup::GemOffer() const {
    const engine::Product* product = PurchaseManager::Instance()->Find(gemProductId);
    // With a price of 50 and a store price of "$1", the label reads "+50 gems  $1"; if the store
    // product is not found, it is just "+50 gems".
    return "+" + std::to_string(Price()) + " gems" + (product ? "  " + product->price : "");
}

bool UI_RevivePopup::Init() {
    if (!UI_Popup::Init()) return false;
    BindButton<Buttons>(true);
    BindText<Texts>(true);
    BindObject<Objects>(true);
    BindButtonEvent(Buttons::GemButton, [this] { OnClickGemButton(); });
    BindButtonEvent(Buttons::WatchADButton, [this] { OnClickWatchADButton(); });
    BindButtonEvent(Buttons::ExitButton, [this] { OnClickExitButton(); });
    if (engine::Text* price = GetText(Texts::GemCountText)) price->text = "-" + std::to_string(Price());
    if (engine::GameObject* panel = GetObject(Objects::GemBuyPopup))
        if (auto* offer = UtilsEx::FindChild<engine::Text>(*panel, "GemOfferText", true, true)) offer->text = GemOffer();
    // Hidden only after its label is filled; OnClickGemButton shows it when the gems fall short.
    ShowGemBuyPopup(false);
    return true;
}

void UI_RevivePopup::ReadFields(const engine::TemplateFields& fields) { fields.Read("gemProductId", gemProductId); }

void UI_RevivePopup::Play() { engine::Time::SetTimeScale(1); }

void UI_RevivePopup::Pause() { engine::Time::SetTimeScale(0); }

void UI_RevivePopup::OnClickGemButton() {
    GameManager& game = Managers::Game();
    if (game.Gem() < Price()) {
        ShowGemBuyPopup(true);
        ShowShortage(GetText(Texts::GemCountText));
        return;
    }
    // Deducted before Revive, whose SaveGame must come after the new balance is set.
    game.SetGem(game.Gem() - Price());
    Revive(Price());
}

void UI_RevivePopup::OnClickWatchADButton() {
    // The 0 says that no gems were spent; the hero comes back only when the reward callback runs.
    AdsManager::Instance()->ShowRewardAd(*this, [this] { Revive(0); });
}

void UI_RevivePopup::Revive(int gems) {
    GameManager& game = Managers::Game();
    // Both flags change before the hero is revived, so code reached from ReiviveCharacter already
    // finds a run that is not over.
    game.IsRevive = true;
    game.IsGameOver = false;
    if (CharacterController* hero = game.CharacterController.get()) hero->ReiviveCharacter();
    CloseThisPopup();
    game.SaveGame();
    // The cost only picks the analytics event here; the caller has already taken the gems. After
    // CloseThisPopup the function uses just its parameter and the game manager, no member of the
    // popup.
    if (gems > 0)
        AnalyticsManager::Instance()->LogEvent_Continue_01_Gem();
    else
        AnalyticsManager::Instance()->LogEvent_Continue_02_AD();
}

void UI_RevivePopup::OnClickExitButton() { LeaveToResult(); }

void UI_RevivePopup::OnBackKey() {
    Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_BUTTON_CLICK_BASIC, 1, 1);
    LeaveToResult();
}

void UI_RevivePopup::LeaveToResult() {
    // The offer leaves the stack before the result popup is shown, so the result does not open on
    // top of it.
    CloseThisPopup();
    Managers::UI().ShowPopupUI<UI_GameResultPopup>();
}

void UI_RevivePopup::OnClickMessage(std::string_view message) {
    if (message == "GetGem") GetGem();
    else if (message == "OnClickExitBuyGemPopupButton") OnClickExitBuyGemPopupButton();
}

void UI_RevivePopup::GetGem() {
    // The store may answer after this popup is gone, so the callback holds a weak handle instead
    // of a bare this. Granting and saving go through the managers and need no popup; only hiding
    // the panel checks the handle.
    engine::Weak<UI_RevivePopup> self(this);
    PurchaseManager::Instance()->InitiatePurchase(
        gemProductId, {.completed = [self](const engine::Product&) {
                           // Paid for: the gems are the player's even when the offer has gone meanwhile.
                           GameManager& game = Managers::Game();
                           game.SetGem(game.Gem() + Price());
                           game.SaveGame();
                           Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_BUY_PRODUCT, 1, 1);
                           if (self) self->StartCoroutine(self->HideGemBuyPopupNextFrame());
                       },
                       .failed = [](const engine::Product& product, engine::PurchaseFailureReason) {
                           Log::Show("UI_RevivePopup : the purchase of " + product.id + " did not go through",
                                     Log::ColorType::Red);
                       }});
}

engine::Coroutine UI_RevivePopup::HideGemBuyPopupNextFrame() {
    // The panel stays up for the rest of the frame in which the purchase completes and is hidden
    // on the next one.
    co_await engine::NextFrame{};
    ShowGemBuyPopup(false);
}

void UI_RevivePopup::OnClickExitBuyGemPopupButton() { ShowGemBuyPopup(false); }

void UI_RevivePopup::ShowGemBuyPopup(bool shown) {
    if (engine::GameObject* panel = GetObject(Objects::GemBuyPopup)) panel->SetActive(shown);
}
