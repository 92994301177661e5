/*
 * Holds an object's identity, its transform and its components, and finds components by type on
 * the object itself, below it or above it. The searches follow the transform tree and test each
 * component with dynamic_cast, so T may also be a base class or an interface. They skip components
 * that are no longer alive but may still be in the list. The object owns its components; the
 * pointers handed out are borrowed.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string objectName);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // Initialised before m_world and the flags below, as members follow declaration order, so its
    // constructor must not read them through the object.
    Transform transform{*this};

    World& world() const { return *m_world; }
    bool CompareTag(std::string_view other) const { return tag == other; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    void AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Unlike the lookups, this gives the raw list, so callers must check IsAlive themselves.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class World;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World* m_world;
    bool m_activeSelf = true;
    bool m_assembling = false;  // a template still being built: no messages yet
    bool m_persistent = false;  // survives scene loads (top-level objects only)
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    // The reference is taken before the move; it stays valid because only the pointer changes
    // hands, not the component.
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AddComponent(std::move(component));
    return added;
}

// The first match in the order of adding wins; null when there is none. Neither activation nor the
// enabled flag is considered.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components)
        if (c->IsAlive())
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
    return nullptr;
}

// Walks depth first, an object's own components before those of its children. With firstOnly, out
// must start empty, since any element in it ends the search.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // An inactive object makes its whole subtree inactive, so the branch can be cut here.
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : m_components) {
        if (!c->IsAlive()) continue;
        if (auto* found = dynamic_cast<T*>(c.get())) {
            out.push_back(found);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : transform.children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

// Starts at this object, so its own component is preferred to a parent's; inactive objects are
// searched too.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->parent())
        if (auto* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
