#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>

// A halftone wipe: the sprite renderer among its children shows through a screen of dots
// whose growth its material's "_HalftoneFade" sets (15: nothing shows, 50: the sprite shows
// whole; see SpriteRenderer). Fading in grows the dots, fading out shrinks them away after a
// beat; each runs on game time and then calls back.
class Halftone final : public engine::Component {
public:
    void FadeIn(std::function<void()> onDone = {});
    void FadeOut(std::function<void()> onDone = {});

    void OnEnable() override;

private:
    // After `delay` seconds, the fade from `from` to `to` at 10 a second, then `done`.
    engine::Coroutine Fade(float delay, float from, float to, std::function<void()> done);
    void SetFade(float value);

    engine::Weak<engine::SpriteRenderer> sr;
};
