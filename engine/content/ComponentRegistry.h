#pragma once

#include "engine/core/GameObject.h"

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// Component classes by the names that templates use for them.
class ComponentRegistry {
public:
    template <class T>
    void Register(std::string name) {
        m_classes[std::move(name)] = {[](GameObject& o) -> Component& { return o.AddComponent<T>(); }, &typeid(T)};
    }
    // Adds the named component to the object; null when no class has that name.
    Component* Add(GameObject& object, std::string_view name) const;
    // The object's first component of exactly the class registered under the name; null when
    // it has none (or no class has that name).
    Component* Find(GameObject& object, std::string_view name) const;
    bool Contains(std::string_view name) const { return m_classes.find(name) != m_classes.end(); }

private:
    struct Class {
        Component& (*create)(GameObject&);
        const std::type_info* type;
    };
    std::map<std::string, Class, std::less<>> m_classes;
};

}  // namespace engine
