/*
 * Turns pointer input into presses and clicks on widgets. A down finds the object under the point
 * and records a press, moves keep track of whether the pointer is still over it, and an up ends
 * the press and clicks if the pointer is over the same object. Handlers may destroy objects or
 * start new presses, so targets are held weakly and the list of presses is settled before handlers
 * run. Click goes through the same steps as a real pointer.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

constexpr std::size_t kUsualPointers = 10;  // fingers on a screen

bool HasHandler(const GameObject& object) {
    return std::any_of(object.components().begin(), object.components().end(), [](const auto& c) {
        return c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<const PointerHandler*>(c.get());
    });
}

}  // namespace

EventSystem::EventSystem(Canvases& canvases, const RenderDevice& device, Logger& log)
    : m_canvases(canvases), m_device(device), m_log(log) {
    m_presses.reserve(kUsualPointers);
}

template <class F>
void EventSystem::EachHandler(const Weak<GameObject>& object, F&& f) {
    // A handler may destroy the object or add components to it.
    for (std::size_t i = 0; object && i < object->components().size(); ++i) {
        Component* each = object->components()[i].get();
        if (!each->IsAlive() || !each->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<PointerHandler*>(each)) f(*handler);
    }
}

std::vector<EventSystem::Press>::iterator EventSystem::PressOf(std::int64_t pointerId) {
    return std::find_if(m_presses.begin(), m_presses.end(), [&](const Press& p) { return p.pointerId == pointerId; });
}

ScreenLayout EventSystem::layout() const { return ScreenLayout(m_device.width(), m_device.height()); }

void EventSystem::Observe(PointerInput::Phase phase, std::int64_t pointerId, Vec2 screenPoint) const {
    // The flag tells the observer whether the event came from Process or from a direct call such
    // as Click.
    if (m_observer) m_observer->OnPointer({phase, pointerId, screenPoint}, m_processing);
}

void EventSystem::Process(const Input& input) {
    m_processing = true;
    for (const PointerInput& event : input.pointers()) {
        switch (event.phase) {
            case PointerInput::Phase::Down: PointerDown(event.pointerId, event.position); break;
            case PointerInput::Phase::Move: PointerMove(event.pointerId, event.position); break;
            case PointerInput::Phase::Up: PointerUp(event.pointerId, event.position); break;
        }
    }
    m_processing = false;
}

GameObject* EventSystem::HandlerAt(Vec2 screenPoint) {
    const Graphic* hit = m_canvases.Raycast(screenPoint, layout());
    // Climbs from the topmost graphic to the nearest object with a handler, so a label inside a
    // button presses the button. If there is none, nothing beneath the graphic is tried: it covers
    // what it lies over.
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (HasHandler(t->gameObject())) return &t->gameObject();
    return nullptr;
}

GameObject* EventSystem::PointerDown(std::int64_t pointerId, Vec2 screenPoint) {
    Observe(PointerInput::Phase::Down, pointerId, screenPoint);
    // A pointer still down has lost its up (the window lost the mouse): it ends without a click.
    if (PressOf(pointerId) != m_presses.end()) Release(pointerId, {-1e9f, -1e9f});
    GameObject* found = HandlerAt(screenPoint);
    if (!found || !CanvasGroup::AllowsInteraction(*found)) return nullptr;
    const Weak<GameObject> target = found;
    bool taken = false;
    // One interactable handler is enough for the object to take the press.
    EachHandler(target, [&](const PointerHandler& handler) { taken = taken || handler.IsInteractable(); });
    if (!taken) return nullptr;
    // Recorded before the handlers run, so IsHeld already answers true inside OnPointerDown.
    m_presses.push_back({pointerId, target, true});
    const PointerEventData event{pointerId, screenPoint};
    EachHandler(target, [&](PointerHandler& handler) {
        // Asked again, since a handler called earlier may have changed it.
        if (handler.IsInteractable()) handler.OnPointerDown(event);
    });
    return found;  // even when a handler destroyed it: it took the press
}

void EventSystem::PointerMove(std::int64_t pointerId, Vec2 screenPoint) {
    Observe(PointerInput::Phase::Move, pointerId, screenPoint);
    const auto press = PressOf(pointerId);
    if (press == m_presses.end()) return;
    // A pointer that slides off keeps its press, and holds the widget again when it comes back.
    press->over = press->target && HandlerAt(screenPoint) == press->target.get();
}

GameObject* EventSystem::PointerUp(std::int64_t pointerId, Vec2 screenPoint) {
    Observe(PointerInput::Phase::Up, pointerId, screenPoint);
    return Release(pointerId, screenPoint);
}

GameObject* EventSystem::Release(std::int64_t pointerId, Vec2 screenPoint) {
    const auto at = PressOf(pointerId);
    if (at == m_presses.end()) return nullptr;
    // Copied out, because erasing the press ends the life of what the iterator points at.
    const Weak<GameObject> target = at->target;
    m_presses.erase(at);  // before the handlers run: they may press again
    const PointerEventData event{pointerId, screenPoint};
    // Sent even to handlers that are no longer interactable and wherever the pointer now is, so
    // that what a press began can be ended.
    EachHandler(target, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    // Looked up after the up handlers, which may have destroyed, moved or covered the target.
    GameObject* over = target ? HandlerAt(screenPoint) : nullptr;
    if (!over || over != target.get() || !CanvasGroup::AllowsInteraction(*over)) return nullptr;
    bool clicked = false;
    EachHandler(target, [&](PointerHandler& handler) {
        if (!handler.IsInteractable()) return;
        clicked = true;
        handler.OnPointerClick(event);
    });
    return clicked ? over : nullptr;  // even when a handler destroyed it: it was clicked
}

GameObject* EventSystem::Click(const GameObject& widget, std::int64_t pointerId) {
    // The centre is hit-tested like any other point, so a widget lying over this one takes the
    // click in its place; the object returned is the one truly clicked.
    const Vec2 centre = PlacementOf(widget).CanvasRect().Mapped(CanvasToScreen(layout())).center();
    PointerDown(pointerId, centre);
    return PointerUp(pointerId, centre);
}

GameObject* EventSystem::Click(std::string_view widgetName, std::int64_t pointerId) {
    if (const GameObject* widget = m_canvases.FindWidget(widgetName)) return Click(*widget, pointerId);
    m_log.Error("no widget named \"" + std::string(widgetName) + "\" is on a canvas to be clicked");
    return nullptr;
}

bool EventSystem::IsHeld(const GameObject& object) const {
    // A press whose pointer has slid off does not count; with several pointers, one over the
    // object is enough.
    return std::any_of(m_presses.begin(), m_presses.end(),
                       [&](const Press& p) { return p.over && p.target.get() == &object; });
}

}  // namespace engine
