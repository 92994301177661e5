#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EnumTypes.h"
#include "game/ui/UIEnum.h"

#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

// Base of every screen and list item. A screen finds its widgets by the member names of its
// enumerations (declared with UI_ENUM): Bind looks, in the screen's own tree, for the element
// named like each member, and Get hands it out by the member's value.
class UI_Base : public engine::Component {
public:
    // True on the first call only; screens initialise once, on their first frame.
    virtual bool Init();
    void Start() override { Init(); }

    // Binds the elements of kind T (engine::GameObject for plain objects, or a component
    // kind) named by E's members. A name that matches nothing is logged and its slot left empty.
    template <class T, class E>
    void Bind(bool includeInactive) {
        BindNames(typeid(T), EnumNames(E{}), includeInactive, [](engine::GameObject& object) -> engine::Object* {
            if constexpr (std::is_same_v<T, engine::GameObject>)
                return &object;
            else
                return object.GetComponent<T>();
        });
    }
    template <class E>
    void BindObject(bool includeInactive) { Bind<engine::GameObject, E>(includeInactive); }
    template <class E>
    void BindImage(bool includeInactive) { Bind<engine::Image, E>(includeInactive); }
    template <class E>
    void BindText(bool includeInactive) { Bind<engine::Text, E>(includeInactive); }
    template <class E>
    void BindButton(bool includeInactive) { Bind<engine::Button, E>(includeInactive); }

    // The element bound for a member (by its value); null when its kind was not bound, the
    // slot is empty or the element is gone.
    template <class T>
    T* Get(int index) const {
        const auto found = _objects.find(typeid(T));
        if (found == _objects.end() || index < 0 || index >= static_cast<int>(found->second.size())) return nullptr;
        return dynamic_cast<T*>(found->second[static_cast<std::size_t>(index)].get());
    }
    template <class E>
    engine::GameObject* GetObject(E member) const { return Get<engine::GameObject>(static_cast<int>(member)); }
    template <class E>
    engine::Image* GetImage(E member) const { return Get<engine::Image>(static_cast<int>(member)); }
    template <class E>
    engine::Text* GetText(E member) const { return Get<engine::Text>(static_cast<int>(member)); }
    template <class E>
    engine::Button* GetButton(E member) const { return Get<engine::Button>(static_cast<int>(member)); }

    // Runs `callback` on the widget's presses of this type. The subscription belongs to
    // `owner` (usually the screen): binding again for the same owner replaces it, and it ends
    // when the owner goes.
    static void BindEvent(engine::GameObject& go, const engine::Component& owner, std::function<void()> callback,
                          EnumTypes::UIEvent type = EnumTypes::UIEvent::Click);
    // The same for the bound button of a member, with this screen as the owner; nothing when
    // the slot is empty.
    template <class E>
    void BindButtonEvent(E member, std::function<void()> callback, EnumTypes::UIEvent type = EnumTypes::UIEvent::Click) {
        if (engine::Button* button = GetButton(member)) BindEvent(button->gameObject(), *this, std::move(callback), type);
    }

private:
    template <std::size_t N>
    void BindNames(std::type_index kind, const std::array<std::string_view, N>& names, bool includeInactive,
                   engine::Object* (*pick)(engine::GameObject&)) {
        BindNames(kind, std::span<const std::string_view>(names), includeInactive, pick);
    }
    void BindNames(std::type_index kind, std::span<const std::string_view> names, bool includeInactive,
                   engine::Object* (*pick)(engine::GameObject&));

    std::map<std::type_index, std::vector<engine::Weak<engine::Object>>> _objects;
    bool _init = false;
};
