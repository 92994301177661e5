#pragma once

#include "engine/core/Listeners.h"
#include "engine/ui/PointerHandler.h"

// Turns the presses on a widget into the screens' callbacks: a click, the pointer going down
// or up, and every frame while it is held.
class UI_EventHandler final : public engine::PointerHandler {
public:
    engine::Listeners<> OnClickHandler;
    engine::Listeners<> OnPressedHandler;
    engine::Listeners<> OnPointerDownHandler;
    engine::Listeners<> OnPointerUpHandler;

    bool pressed() const { return _pressed; }

    void OnPointerClick(const engine::PointerEventData&) override { OnClickHandler.Invoke(); }
    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;
    void Update() override;

private:
    bool _pressed = false;
};
