#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <vector>

class UiTween;

// The scene's toast: a short line that slides in and fades away, as its template's tweens
// say. Show() plays them all again from the start. There is one per scene: a second one
// removes its own object.
class TostMessage final : public engine::Component {
public:
    // The scene's toast; null when there is none.
    static TostMessage* Instance() { return s_instance.get(); }

    void Show();

    // Takes the tweens of its object and everything under it, so that a toast shown in the
    // frame it is made already plays.
    void Awake() override;

private:
    static inline engine::Weak<TostMessage> s_instance;
    std::vector<engine::Weak<UiTween>> m_tweens;
};
