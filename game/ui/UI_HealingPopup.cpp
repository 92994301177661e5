/*
 * Sells a heal for gold or a rewarded advert. Both paid routes meet in Heal, which heals the hero,
 * removes the popup and saves, while the exit button just closes it. Stopping and restarting time
 * hangs on OnEnable and OnDisable, not on a particular button, so each way of leaving gets the
 * same resume work.
 */
#include "game/ui/UI_HealingPopup.h"

#include "engine/core/Time.h"
#include "game/character/CharacterController.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"

#include <utility>

namespace {
constexpr std::string_view kMerchantSound = "힐링상인";

int Price() { return Database::Instance()->GameData.RequiredRecoveryGold; }
}  // namespace

bool UI_HealingPopup::Init() {
    if (!UI_Popup::Init()) return false;
    BindButton<Buttons>(false);
    BindText<Texts>(false);
    BindButtonEvent(Buttons::GoldButton, [this] { OnClickGoldButton(); });
    BindButtonEvent(Buttons::WatchADButton, [this] { OnClickWatchADButton(); });
    BindButtonEvent(Buttons::ExitButton, [this] { OnClickExitButton(); });
    if (engine::Text* price = GetText(Texts::GoldCountText)) price->text = std::to_string(Price());
    return true;
}

void UI_HealingPopup::OnEnable() {
    Managers::Sound().Play(EnumTypes::Sound::Effect, kMerchantSound, 1, 1);
    Pause();
}

void UI_HealingPopup::OnDisable() {
    Play();
    // The list is moved out before it is invoked, so the member is already empty while the
    // callbacks run and a second OnDisable has nothing left to call.
    std::exchange(ClosePopupAction, {}).Invoke();
}

void UI_HealingPopup::Play() { engine::Time::SetTimeScale(1); }

void UI_HealingPopup::Pause() { engine::Time::SetTimeScale(0); }

void UI_HealingPopup::OnClickGoldButton() {
    GameManager& game = Managers::Game();
    // A balance equal to the price is enough: at a price of 100, 100 gold buys the heal and leaves
    // 0, while 99 is refused.
    if (game.Gold() < Price()) {
        ShowShortage(GetText(Texts::GoldCountText));
        return;
    }
    // Taken before Heal, because Heal saves the game and the save must come after the deduction.
    game.SetGold(game.Gold() - Price());
    Heal();
    AnalyticsManager::Instance()->LogEvent_Continue_healing_Gold();
}

void UI_HealingPopup::OnClickWatchADButton() {
    AdsManager::Instance()->ShowRewardAd(*this, [this] {
        Heal();
        AnalyticsManager::Instance()->LogEvent_CContinue_healing_AD();
    });
}

void UI_HealingPopup::Heal() {
    GameManager& game = Managers::Game();
    if (CharacterController* hero = game.CharacterController.get()) hero->HpRecovery();
    CloseThisPopup();
    game.SaveGame();
}
