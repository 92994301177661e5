#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class CoroutineScheduler;

// Every object of the running game: the loaded scene's and the persistent ones.
// Destruction is immediate for lookups and Weak handles, and the memory is freed (and
// OnDisable/OnDestroy called) at the end of the frame, so code running on a destroyed
// object can finish safely.
class World {
public:
    explicit World(CoroutineScheduler& coroutines) : m_coroutines(coroutines) {}
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps the object's top-level ancestor across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // Lookups never return destroyed objects. By name they include inactive objects; by tag
    // and by type only active ones unless asked.
    // A const world hands out what it finds for reading only.
    GameObject* Find(std::string_view name);
    const GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag);
    const GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    std::vector<const GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    const T* FindObjectOfType(bool includeInactive = false) const;

    const std::vector<GameObject*>& roots() const { return m_roots; }
    int RootIndex(const GameObject& object) const;

    // Template building: objects created under an assembling root get no messages until
    // FinishAssembly, when the whole tree and its references are in place.
    GameObject& CreateAssembling(std::string name, Transform* parent);
    void FinishAssembly(GameObject& root);

    // The engine's frame passes.
    void StartPending();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void FlushDestroyed();
    void UnloadScene();  // destroys every object that does not survive scene loads
    void DestroyAll();
    template <class F>
    void ForEachLiveComponent(F&& f);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Register(Component& component);
    void Reparent(Transform& child, Transform* parent);
    void Detach(Transform& child);
    void MarkDestroyed(GameObject& object);
    void RefreshTree(GameObject& object);
    void Tear(GameObject& object);
    void Tear(Component& component);
    template <class F>
    void RunPass(F&& message);

    CoroutineScheduler& m_coroutines;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_roots;
    std::vector<Component*> m_components;  // creation order: the order of every pass
    std::vector<Component*> m_pendingStart;
    std::vector<GameObject*> m_destroyedObjects;
    std::vector<std::unique_ptr<Component>> m_destroyedComponents;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : m_roots)
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
const T* World::FindObjectOfType(bool includeInactive) const {
    return const_cast<World&>(*this).FindObjectOfType<T>(includeInactive);
}

template <class F>
void World::ForEachLiveComponent(F&& f) {
    for (std::size_t i = 0, n = m_components.size(); i < n; ++i) {
        Component* c = m_components[i];
        if (c->IsAlive() && c->isActiveAndEnabled()) f(*c);
    }
}

}  // namespace engine
