#pragma once

#include "engine/core/Coroutine.h"
#include "engine/ui/Button.h"
#include "game/ui/UI_Popup.h"

#include <string>
#include <string_view>

// The offer after a death: the hero comes back at full HP for gems or for a rewarded advert;
// leaving (the exit button or the back key) ends the run with the result popup. The game stands
// still while it is open. A player short of gems sees the price blink and a panel that sells
// gems through the store; gems come only from the store's report of that purchase.
class UI_RevivePopup final : public UI_Popup, public engine::ClickReceiver {
public:
    UI_ENUM(Buttons, GemButton, WatchADButton, ExitButton);
    UI_ENUM(Texts, GemCountText);
    UI_ENUM(Objects, GemBuyPopup);

    std::string gemProductId;  // the store product the gem panel sells (the template's "gemProductId")

    bool Init() override;
    void OnEnable() override { Pause(); }
    void OnDisable() override { Play(); }
    void OnBackKey() override;
    // The gem panel's buttons: "GetGem" and "OnClickExitBuyGemPopupButton".
    void OnClickMessage(std::string_view message) override;
    void ReadFields(const engine::TemplateFields& fields) override;

    void OnClickGemButton();
    void OnClickWatchADButton();
    void OnClickExitButton();
    void OnClickExitBuyGemPopupButton();
    // Buys RequiredReviveGem gems from the store; they are granted when the store reports the
    // purchase complete.
    void GetGem();
    void Play();
    void Pause();

private:
    // Brings the hero back, ends the offer and saves; `gems` is what it cost.
    void Revive(int gems);
    void LeaveToResult();
    void ShowGemBuyPopup(bool shown);
    // What the gem panel sells and for how much, as the store prices it.
    std::string GemOffer() const;
    engine::Coroutine HideGemBuyPopupNextFrame();
};
