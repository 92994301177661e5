/*
 * Adds or finds components by registered class name; both lookups go through m_classes, and an
 * unknown name gives null.
 */
#include "engine/content/ComponentRegistry.h"

namespace engine {

Component* ComponentRegistry::Add(GameObject& object, std::string_view name) const {
    const auto it = m_classes.find(name);
    return it == m_classes.end() ? nullptr : &it->second.create(object);
}

Component* ComponentRegistry::Find(GameObject& object, std::string_view name) const {
    const auto it = m_classes.find(name);
    if (it == m_classes.end()) return nullptr;
    // Components no longer alive are passed over, and typeid does not match a derived class.
    for (const auto& component : object.components())
        if (component->IsAlive() && typeid(*component) == *it->second.type) return component.get();
    return nullptr;
}

}  // namespace engine
