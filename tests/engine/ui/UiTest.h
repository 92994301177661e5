#pragma once

// Ground for UI tests: canvases and widgets built in code, a handler that writes down the
// presses it takes, and the headless engine's window (the 720 x 1280 reference screen).

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "tests/EngineTest.h"

#include <ostream>
#include <string>

namespace engine {
inline void PrintTo(const UiRect& r, std::ostream* out) {
    *out << "(" << r.min.x << ", " << r.min.y << ") .. (" << r.max.x << ", " << r.max.y << ")";
}
inline void PrintTo(const Vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine

namespace uitest {

// Writes "<object>.PointerDown", ".PointerUp" and ".PointerClick" to the recorded messages.
class PressLog final : public engine::PointerHandler {
public:
    bool interactable = true;

    bool IsInteractable() const override { return interactable; }
    void OnPointerDown(const engine::PointerEventData&) override { Note("PointerDown"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("PointerUp"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("PointerClick"); }

private:
    void Note(const char* what) { enginetest::RecordedMessages().push_back(gameObject().name + "." + what); }
};

inline engine::GameObject& CanvasObject(engine::World& world, std::string name, int sortingOrder = 0) {
    engine::GameObject& object = world.CreateObject(std::move(name));
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return object;
}

// A rectangle under `parent`: its centre `centre` canvas units from the parent's centre.
inline engine::GameObject& Widget(engine::GameObject& parent, std::string name, engine::Vec2 centre,
                                  engine::Vec2 size) {
    engine::GameObject& object = parent.world().CreateObject(std::move(name), &parent.transform);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    return object;
}

// An image that fills its parent.
inline engine::Image& Backdrop(engine::GameObject& parent, std::string name) {
    engine::GameObject& object = Widget(parent, std::move(name), {}, {});
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    return object.AddComponent<engine::Image>();
}

// An image with a PressLog.
inline PressLog& Pressable(engine::GameObject& parent, std::string name, engine::Vec2 centre,
                           engine::Vec2 size = {100, 100}) {
    engine::GameObject& object = Widget(parent, std::move(name), centre, size);
    object.AddComponent<engine::Image>();
    return object.AddComponent<PressLog>();
}

// The headless window's pixel (y down) at `fromCentre` canvas units (y up) from the centre of
// the screen: the window is the reference screen itself.
inline engine::Vec2 ScreenPoint(engine::Vec2 fromCentre) { return {360 + fromCentre.x, 640 - fromCentre.y}; }

}  // namespace uitest
