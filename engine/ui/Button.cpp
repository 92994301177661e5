/*
 * Turns pointer events into callbacks and named messages, and shows the button's state. Clicks and
 * presses arrive from the event system and go out through Send, while the look is not driven by
 * them: LateUpdate asks whether the button is held and passes the answer to ShowLook.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData&) { Send(onPointerDownMessage); }

void Button::OnPointerClick(const PointerEventData&) {
    onClick.Invoke();
    Send(onClickMessage);
}

void Button::Send(const std::string& message) {
    if (message.empty() || !onClickTarget) return;
    // A receiver may destroy the target, or add components to it.
    const auto& components = onClickTarget->components();
    // The target is tested before the size, since the list belongs to it and may go with it.
    // Counting by index also reaches components added meanwhile.
    for (std::size_t i = 0; onClickTarget && i < components.size(); ++i) {
        Component* each = components[i].get();
        if (!each->IsAlive() || !each->isActiveAndEnabled()) continue;
        if (auto* receiver = dynamic_cast<ClickReceiver*>(each)) receiver->OnClickMessage(message);
    }
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::LateUpdate() { ShowLook(interactable && Engine::Current().eventSystem().IsHeld(gameObject())); }

// Puts back the scale of a button disabled while pressed.
void Button::OnDisable() { ShowLook(false); }

void Button::ShowLook(bool held) {
    if (Graphic* graphic = targetGraphic.get())
        graphic->tint = !interactable ? disabledColor : held ? pressedColor : Color{};
    Vec3& scale = transform().localScale;
    // The rest scale is saved once per press; without the flag, a pressedScale of 0.9 would give
    // 0.81 on the second frame and go on shrinking.
    if (held && !m_shrunk && pressedScale != 1) {
        m_restScale = scale;
        scale = {scale.x * pressedScale, scale.y * pressedScale, scale.z};
        m_shrunk = true;
    } else if (!held && m_shrunk) {
        scale = m_restScale;
        m_shrunk = false;
    }
}

void Button::ReadFields(const TemplateFields& fields) {
    fields.Read("interactable", interactable);
    fields.Read("targetGraphic", targetGraphic);
    fields.Read("pressedColor", pressedColor);
    fields.Read("disabledColor", disabledColor);
    fields.Read("pressedScale", pressedScale);
    fields.Read("onClickTarget", onClickTarget);
    fields.Read("onClickMessage", onClickMessage);
    fields.Read("onPointerDownMessage", onPointerDownMessage);
}

}  // namespace engine
