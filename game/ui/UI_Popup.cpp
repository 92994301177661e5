/*
 * Gives popups their shared behaviour: a canvas set up through the UI manager, closing through
 * that manager, and the sound and blink for a price out of reach.
 */
#include "game/ui/UI_Popup.h"

#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/core/UtilsEx.h"
#include "game/ui/UIManager.h"

namespace {
constexpr std::string_view kShortageSound = "재화부족효과음";
}

bool UI_Popup::Init() {
    if (!UI_Base::Init()) return false;
    Managers::UI().SetCanvas(gameObject(), true);
    return true;
}

void UI_Popup::ClosePopupUI() { Managers::UI().ClosePopupUI(this); }

void UI_Popup::OnBackKey() {
    Managers::Sound().Play(EnumTypes::Sound::UI, SoundName::SOUND_BUTTON_CLICK_BASIC, 1, 1);
    ClosePopupUI();
}

void UI_Popup::ShowShortage(engine::Text* price) {
    cancellationTokenSource.request_stop();
    // A stopped source stays stopped, so the next blink needs a fresh one; a token from the old
    // source would already ask it to end.
    cancellationTokenSource = {};
    if (price) UtilsEx::UI_BlinkTextAsync(cancellationTokenSource.get_token(), *price);
    Managers::Sound().Play(EnumTypes::Sound::Effect, kShortageSound, 1, 1);
}

void UI_Popup::CloseThisPopup() { Managers::UI().RemovePopupUI(this); }
