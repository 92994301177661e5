#pragma once

#include "game/ui/UI_Base.h"

// A window over the scene screen, on the UI manager's stack. Its canvas takes the next sorting
// order when it first initialises.
class UI_Popup : public UI_Base {
public:
    bool Init() override;
    virtual void ClosePopupUI();
    // What the back key does while this popup is on top: by default the click sound, then
    // ClosePopupUI. The scene screen asks the popup on top, so one press has one effect.
    virtual void OnBackKey();
};
