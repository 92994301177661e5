#pragma once

#include "game/ui/UI_Base.h"

#include <stop_token>

// A window over the scene screen, on the UI manager's stack. Its canvas takes the next sorting
// order when it first initialises.
class UI_Popup : public UI_Base {
public:
    bool Init() override;
    virtual void ClosePopupUI();
    // What the back key does while this popup is on top: by default the click sound, then
    // ClosePopupUI. The scene screen asks the popup on top, so one press has one effect.
    virtual void OnBackKey();

protected:
    // The answer to a price the player cannot pay: the price label blinks red and white in real
    // time (a blink still running starts over) and "재화부족효과음" plays; nothing is spent.
    void ShowShortage(engine::Text* price);
    // Closes this popup wherever it stands in the stack (an answer that arrives later, such as
    // an advert's reward, may find another popup above it).
    void CloseThisPopup();

    std::stop_source cancellationTokenSource;  // the price label's running blink
};
