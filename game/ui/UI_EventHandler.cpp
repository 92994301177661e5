/*
 * Keeps the held state between pointer down and up, so that Update can repeat the pressed callback
 * each frame.
 */
#include "game/ui/UI_EventHandler.h"

void UI_EventHandler::OnPointerDown(const engine::PointerEventData&) {
    _pressed = true;
    OnPointerDownHandler.Invoke();
}

void UI_EventHandler::OnPointerUp(const engine::PointerEventData&) {
    _pressed = false;
    OnPointerUpHandler.Invoke();
}

void UI_EventHandler::Update() {
    if (_pressed) OnPressedHandler.Invoke();
}
