#pragma once

#include "game/ui/UI_Popup.h"

// The small "done" popup after a purchase in the lobby or the shop; its button closes it.
class UI_ConfirmationPopup final : public UI_Popup {
public:
    UI_ENUM(Buttons, ConfirmationButton);

    bool Init() override;
    void OnClickConfirmationButton() { ClosePopupUI(); }
};
