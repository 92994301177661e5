/*
 * Holds one shared toast and restarts its tweens together on request.
 */
#include "game/ui/TostMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/UiTween.h"

void TostMessage::Awake() {
    if (s_instance && s_instance.get() != this) {
        // A duplicate leaves before collecting tweens, and the first instance stays registered.
        gameObject().world().Destroy(gameObject());
        return;
    }
    s_instance = this;
    for (UiTween* tween : gameObject().GetComponentsInChildren<UiTween>(true)) m_tweens.emplace_back(tween);
}

void TostMessage::Show() {
    // Rewinds the whole set before any tween plays.
    for (const auto& tween : m_tweens)
        if (tween) tween->Rewind();
    for (const auto& tween : m_tweens)
        if (tween) tween->Play();
}
