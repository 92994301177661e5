#pragma once

#include "engine/core/GameObject.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Component classes by the names that templates use for them.
class ComponentRegistry {
public:
    template <class T>
    void Register(std::string name) {
        m_factories[std::move(name)] = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
    }
    // Adds the named component to the object; null when no class has that name.
    Component* Add(GameObject& object, std::string_view name) const;
    bool Contains(std::string_view name) const { return m_factories.find(name) != m_factories.end(); }

private:
    using Factory = Component& (*)(GameObject&);
    std::map<std::string, Factory, std::less<>> m_factories;
};

}  // namespace engine
