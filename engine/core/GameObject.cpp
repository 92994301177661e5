/*
 * Works out activation on demand from the chain of parents and passes changes of it to the world.
 * Nothing is cached, so a change to an ancestor shows at once in activeInHierarchy.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), m_world(&world) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform; t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        // One ancestor that is switched off, still being built or destroyed makes everything below
        // it inactive.
        if (!o.m_activeSelf || o.m_assembling || !o.IsAlive()) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == m_activeSelf || !IsAlive()) return;
    m_activeSelf = active;
    m_world->RefreshTree(*this);
}

void GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The owner is set before Register, because the component's own methods dereference it.
    added.m_gameObject = this;
    m_components.push_back(std::move(component));
    m_world->Register(added);
}

}  // namespace engine
