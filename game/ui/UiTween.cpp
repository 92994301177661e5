/*
 * Drives one property of a UI object between two values on real time. ReadFields takes the
 * settings from a template, Play rewinds and starts, and each Update turns the elapsed time into a
 * fraction whose value Apply writes to the object. Rewind bakes from, to and easing into m_tween,
 * so a change to them counts only after the next Rewind or Play.
 */
#include "game/ui/UiTween.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/JsonEnum.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Log.h"

#include <algorithm>
#include <string>

void from_json(const nlohmann::json& j, UiTween::Property& property) {
    static constexpr std::pair<UiTween::Property, const char*> names[] = {
        {UiTween::Property::Alpha, "Alpha"},
        {UiTween::Property::AnchoredPosition, "AnchoredPosition"},
        {UiTween::Property::Scale, "Scale"}};
    engine::EnumFromJson(j, property, names);
}

namespace {

// tweeny measures a tween in whole steps. It is sought by the share of its duration that has
// passed, so the count only sets how finely it moves.
constexpr std::uint16_t kSteps = 1000;

struct EasingName {
    engine::Easing easing = nullptr;
};

// get_ref throws on a value that is not a string, and an unknown name throws too, so a null easing
// never reaches the tween.
void from_json(const nlohmann::json& j, EasingName& name) {
    const std::string& text = j.get_ref<const std::string&>();
    name.easing = engine::FindEasing(text);
    if (!name.easing) throw nlohmann::json::other_error::create(501, "\"" + text + "\" is not an easing", &j);
}

}  // namespace

void UiTween::Start() {
    if ((property == Property::Alpha && !GetComponent<engine::CanvasGroup>()) ||
        (property == Property::AnchoredPosition && !GetComponent<engine::RectTransform>()))
        Log::Show("UiTween on '" + gameObject().name +
                      "': nothing to tween (an alpha needs a CanvasGroup, a position a RectTransform)",
                  Log::ColorType::Red);
}

void UiTween::Rewind() {
    // The curve is copied into the closure, so a later change of easing leaves this tween alone.
    auto eased = [curve = easing](float fraction, float start, float end) {
        return start + (end - start) * curve(fraction);
    };
    m_tween = tweeny::from(from.x, from.y).to(to.x, to.y).during(kSteps).via(eased);
    const auto& [x, y] = m_tween.seek(0.0f);
    Apply({x, y});
    m_elapsed = 0;
    // Rewinding also halts a tween in mid-run, which is why Play sets the flag after it.
    m_playing = false;
}

void UiTween::Play() {
    Rewind();
    m_playing = true;
}

void UiTween::Update() {
    if (!m_playing) return;
    m_elapsed += engine::Time::unscaledDeltaTime();
    // Until the delay is over the object keeps the start value that Rewind applied.
    if (m_elapsed < delay) return;
    // With delay 0.5 and duration 0.3, an elapsed 0.65 gives 0.5. A duration of zero or less jumps
    // to the end without dividing.
    const float fraction = duration > 0 ? std::min((m_elapsed - delay) / duration, 1.0f) : 1.0f;
    const auto& [x, y] = m_tween.seek(fraction);
    Apply({x, y});
    // Tested after Apply, so the end value is written before the tween stops.
    m_playing = fraction < 1;
}

void UiTween::Apply(engine::Vec2 value) {
    switch (property) {
        case Property::Alpha:
            if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = value.x;
            break;
        case Property::AnchoredPosition:
            if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = value;
            break;
        case Property::Scale:
            transform().localScale.x = value.x;
            transform().localScale.y = value.y;
            break;
    }
}

void UiTween::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("property", property);
    // The property must be read first, as it decides whether from and to are single numbers or
    // pairs.
    if (property == Property::Alpha) {
        fields.Read("from", from.x);
        fields.Read("to", to.x);
    } else {
        fields.Read("from", from);
        fields.Read("to", to);
    }
    fields.Read("duration", duration);
    fields.Read("delay", delay);
    EasingName name{easing};
    fields.Read("easing", name);
    easing = name.easing;
}
