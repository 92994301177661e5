#pragma once

#include "engine/core/Listeners.h"
#include "engine/core/Weak.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

#include <string>
#include <string_view>

namespace engine {

// A component that hears the clicks and presses a template wires to it by name (see Button).
class ClickReceiver {
public:
    virtual void OnClickMessage(std::string_view message) = 0;

protected:
    ~ClickReceiver() = default;
};

// A pressable widget. A click runs onClick, and sends onClickMessage (when authored) to every
// ClickReceiver on the onClickTarget object, so a template can wire a button to its screen.
// onPointerDownMessage goes the same way the moment a pointer lands on it, for a button that
// must act without waiting for the release (a jump).
// While a pointer holds it down over it, the target graphic is tinted pressedColor and the
// object scaled by pressedScale; while it is not interactable, the graphic is tinted
// disabledColor and it takes no presses.
class Button final : public PointerHandler {
public:
    bool interactable = true;
    Weak<Graphic> targetGraphic;  // default: the graphic on its own object
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 1;
    Listeners<> onClick;
    Weak<GameObject> onClickTarget;
    std::string onClickMessage;
    std::string onPointerDownMessage;

    bool IsInteractable() const override { return interactable; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    // Fields: "interactable", "targetGraphic" (path of an object with a graphic),
    // "pressedColor", "disabledColor", "pressedScale", "onClickTarget" (path), "onClickMessage",
    // "onPointerDownMessage".
    void ReadFields(const TemplateFields& fields) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // To every receiver on the target, when there is a message and a target.
    void Send(const std::string& message);
    // Shows the look of this state: tint, and the scale it had before it was pressed.
    void ShowLook(bool held);

    Vec3 m_restScale{1, 1, 1};
    bool m_shrunk = false;
};

}  // namespace engine
