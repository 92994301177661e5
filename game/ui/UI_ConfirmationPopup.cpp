/*
 * Plays the purchase sound once as the popup initialises, then wires its button, which must be
 * bound before it can be subscribed.
 */
#include "game/ui/UI_ConfirmationPopup.h"

#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"

bool UI_ConfirmationPopup::Init() {
    if (!UI_Popup::Init()) return false;
    Managers::Sound().Play(EnumTypes::Sound::Effect, SoundName::SOUND_BUY_PRODUCT, 1, 1);
    BindButton<Buttons>(true);
    BindButtonEvent(Buttons::ConfirmationButton, [this] { OnClickConfirmationButton(); });
    return true;
}
