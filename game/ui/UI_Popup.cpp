#include "game/ui/UI_Popup.h"

#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/ui/UIManager.h"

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
