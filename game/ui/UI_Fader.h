#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

// The full-screen black between rooms: fading in clears it, fading out covers the screen.
// Each fade runs to its end and then calls its callback, which the run's flow waits for.
class UI_Fader final : public engine::Component {
public:
    float FadeInTime = 0.5f;
    float FadeOutTime = 0.5f;

    void FadeIn(std::function<void()> onFadeComplete = {});
    void FadeOut(std::function<void()> onFadeComplete = {});
    // Clear at once.
    void FadeOutComplete();
    float alpha() const { return canvasGroup ? canvasGroup->alpha : 0; }

    void Awake() override;
    // blackImage (reference to the image carrying the canvas group), FadeInTime, FadeOutTime
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    // Alpha from `from` to 1 - `from` over `seconds` of game time, then `done`.
    engine::Coroutine Fade(float from, float seconds, std::function<void()> done);

    engine::Weak<engine::GameObject> blackImage;
    engine::Weak<engine::CanvasGroup> canvasGroup;
};
