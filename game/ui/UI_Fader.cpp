/*
 * Runs both fades through one coroutine that moves the canvas group's alpha, from 1 to 0 for
 * FadeIn and from 0 to 1 for FadeOut. Without a canvas group the time still passes and the
 * callback still runs.
 */
#include "game/ui/UI_Fader.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void UI_Fader::Awake() {
    if (blackImage) canvasGroup = blackImage->GetComponent<engine::CanvasGroup>();
}

void UI_Fader::FadeIn(std::function<void()> onFadeComplete) { StartCoroutine(Fade(1, FadeInTime, std::move(onFadeComplete))); }

void UI_Fader::FadeOut(std::function<void()> onFadeComplete) {
    StartCoroutine(Fade(0, FadeOutTime, std::move(onFadeComplete)));
}

void UI_Fader::FadeOutComplete() {
    if (canvasGroup) canvasGroup->alpha = 0;
}

engine::Coroutine UI_Fader::Fade(float from, float seconds, std::function<void()> done) {
    const float to = 1 - from;
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
        // Fading in over 0.5 seconds, 0.25 gives 1 + (0 - 1) * 0.25 / 0.5 = 0.5.
        if (canvasGroup) canvasGroup->alpha = from + (to - from) * elapsed / seconds;
        co_await engine::NextFrame{};
    }
    // The loop stops short of the end value, and a zero duration skips it entirely.
    if (canvasGroup) canvasGroup->alpha = to;
    if (done) done();
}

void UI_Fader::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("blackImage", blackImage);
    fields.Read("FadeInTime", FadeInTime);
    fields.Read("FadeOutTime", FadeOutTime);
}
