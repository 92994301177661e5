/*
 * Connects a screen's code to the widgets in its tree. BindNames fills one list of weak references
 * per widget kind, in the order of the enumeration's members, so Get can use a member's value as
 * the index. BindEvent puts a UI_EventHandler on a widget when it has none and subscribes the
 * owner to one of its lists.
 */
#include "game/ui/UI_Base.h"

#include "engine/core/Transform.h"
#include "game/core/Log.h"
#include "game/ui/UI_EventHandler.h"

#include <string>

namespace {

// Depth first in child order, the object itself first; the first match wins.
engine::Object* FindNamed(engine::GameObject& object, std::string_view name, bool includeInactive,
                          engine::Object* (*pick)(engine::GameObject&)) {
    // An inactive object hides its whole subtree from the search, active children included.
    if (!includeInactive && !object.activeSelf()) return nullptr;
    // A name match without the wanted component does not end the search; it goes on into the
    // children.
    if (object.name == name)
        if (engine::Object* found = pick(object)) return found;
    for (engine::Transform* child : object.transform.children())
        if (engine::Object* found = FindNamed(child->gameObject(), name, includeInactive, pick)) return found;
    return nullptr;
}

}  // namespace

bool UI_Base::Init() {
    if (_init) return false;
    _init = true;
    return true;
}

void UI_Base::BindNames(std::type_index kind, std::span<const std::string_view> names, bool includeInactive,
                        engine::Object* (*pick)(engine::GameObject&)) {
    const auto [slots, fresh] = _objects.try_emplace(kind);
    // The first binding of a kind stays as it was; the second is only logged.
    if (!fresh) {
        Log::Show("Bind : " + gameObject().name + " binds the same kind twice", Log::ColorType::Red);
        return;
    }
    slots->second.reserve(names.size());
    for (const std::string_view name : names) {
        engine::Object* found = FindNamed(gameObject(), name, includeInactive, pick);
        if (!found) Log::Show("Failed to bind(" + std::string(name) + ")", Log::ColorType::Red);
        // A missing widget still takes a slot, or the later members would read their neighbours'
        // widgets.
        slots->second.emplace_back(found);
    }
}

void UI_Base::BindEvent(engine::GameObject& go, const engine::Component& owner, std::function<void()> callback,
                        EnumTypes::UIEvent type) {
    UI_EventHandler* handler = go.GetComponent<UI_EventHandler>();
    if (!handler) handler = &go.AddComponent<UI_EventHandler>();
    engine::Listeners<>* list = nullptr;
    switch (type) {
        case EnumTypes::UIEvent::Click: list = &handler->OnClickHandler; break;
        case EnumTypes::UIEvent::Pressed: list = &handler->OnPressedHandler; break;
        case EnumTypes::UIEvent::PointerDown: list = &handler->OnPointerDownHandler; break;
        case EnumTypes::UIEvent::PointerUp: list = &handler->OnPointerUpHandler; break;
    }
    if (!list) return;
    list->Remove(owner);
    list->Add(owner, std::move(callback));
}
