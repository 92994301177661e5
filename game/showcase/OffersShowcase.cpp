/*
 * Steps through three popups by counting frames instead of seconds, so a given frame number falls
 * on the same popup at any frame rate.
 */
#include "game/showcase/OffersShowcase.h"

#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameResultPopup.h"
#include "game/ui/UI_HealingPopup.h"
#include "game/ui/UI_RevivePopup.h"

void OffersShowcase::Update() {
    if (++m_frames < kFirstFrame) return;
    // Frames 90 to 269 give 0, 270 to 449 give 1, and 450 onwards gives 2. From frame 630 the
    // result is 3 or more, which opens nothing, so the last popup stays.
    const int popup = (m_frames - kFirstFrame) / kFramesEach;
    if (popup != m_shown && popup < 3) Show(popup);
}

void OffersShowcase::Show(int popup) {
    m_shown = popup;
    UIManager& ui = Managers::UI();
    ui.CloseAllPopupUI();
    if (popup == 0) ui.ShowPopupUI<UI_RevivePopup>();
    if (popup == 1) ui.ShowPopupUI<UI_HealingPopup>();
    if (popup != 2) return;
    GameManager& game = Managers::Game();
    using T = EnumTypes::TreasureType;
    game.SetPlayingGameTotalTreasure(
        {{T::Gold, 120}, {T::PowerPoint, 3}, {T::Gem, 5}, {T::Ruby, 2}, {T::Amber, 4}, {T::Emerald, 1}});
    game.StageIndex = 3;
    ui.ShowPopupUI<UI_GameResultPopup>();
}
