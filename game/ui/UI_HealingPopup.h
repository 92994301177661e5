#pragma once

#include "engine/core/Listeners.h"
#include "game/ui/UI_Popup.h"

// The healing merchant between two rooms: part of the missing HP for gold or for a rewarded
// advert. The game stands still while it is open. However it goes away (gold, advert, exit,
// back key, or with its scene), ClosePopupAction runs once, which is how the run goes on.
class UI_HealingPopup final : public UI_Popup {
public:
    UI_ENUM(Buttons, GoldButton, WatchADButton, ExitButton);
    UI_ENUM(Texts, GoldCountText);

    engine::Listeners<> ClosePopupAction;  // run once when the popup goes away, then cleared

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickGoldButton();
    void OnClickWatchADButton();
    void OnClickExitButton() { ClosePopupUI(); }
    void Play();
    void Pause();

private:
    // Heals the hero, ends the offer and saves.
    void Heal();
};
