#pragma once

#include "engine/anim/Easing.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>  // tweeny's header uses the fixed-width types without including them
#include <tweeny/tweeny.h>

// A tween authored on a UI object: one property of the object goes from `from` to `to` over
// `duration` seconds, `delay` seconds after it is played, along a named easing ("linear",
// "backOut", ...: see engine::FindEasing). The property is the alpha of the object's
// CanvasGroup (x of the values), the anchoredPosition of its RectTransform or the scale of its
// transform. It runs on real time, so a toast still plays over a paused game.
class UiTween final : public engine::Component {
public:
    enum class Property { Alpha, AnchoredPosition, Scale };

    Property property = Property::Alpha;
    engine::Vec2 from;
    engine::Vec2 to{1, 1};
    float duration = 0.3f;
    float delay = 0;
    engine::Easing easing = &engine::Linear;

    // Back to `from`, stopped.
    void Rewind();
    // From `from`, after the delay.
    void Play();
    bool playing() const { return m_playing; }

    // Reports an object without the component its property needs.
    void Start() override;
    void Update() override;
    // property ("Alpha", "AnchoredPosition", "Scale"), from and to (a number for an alpha,
    // else [x, y]), duration and delay (seconds), easing (its name)
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    void Apply(engine::Vec2 value);

    tweeny::tween<float, float> m_tween;
    float m_elapsed = 0;
    bool m_playing = false;
};
