/*
 * Owns the game objects, keeps their tree, and drives component messages through the frame passes.
 * Destroying only marks things dead and queues them; FlushDestroyed later sends the closing
 * messages and frees the memory. Until then plain pointers to destroyed objects stay valid, which
 * the passes and tree walks rely on. Messages can call back in to create, destroy or move objects,
 * so loops here run over copies, by index, or over lists swapped out beforehand.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

namespace engine {

// Teardown still calls the coroutine scheduler, so the scheduler must outlive the world.
World::~World() { DestroyAll(); }

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    m_objects.push_back(std::move(object));
    if (parent) {
        parent->m_children.push_back(&created.transform);
        created.transform.m_parent = parent;
        if (!parent->IsAlive()) MarkDestroyed(created);  // it goes with its destroyed parent
    } else {
        m_roots.push_back(&created);
    }
    return created;
}

GameObject& World::CreateAssembling(std::string name, Transform* parent) {
    GameObject& root = CreateObject(std::move(name), parent);
    root.m_assembling = true;
    return root;
}

void World::FinishAssembly(GameObject& root) {
    root.m_assembling = false;
    RefreshTree(root);
}

void World::Register(Component& component) {
    // Listed even when the object is already dead; FlushDestroyed drops the entry before the
    // component is freed.
    m_components.push_back(&component);
    if (!component.m_gameObject->IsAlive()) {
        component.MarkDestroyed();  // added to a destroyed object: it goes with it, unawoken
        return;
    }
    // Queued before Refresh, whose messages may register further components, so those start after
    // this one.
    m_pendingStart.push_back(&component);
    component.Refresh();
}

void World::RefreshTree(GameObject& object) {
    // Messages may add components or children, or destroy a component (which leaves the
    // object's list at once): go over a copy. A component added meanwhile refreshed itself.
    std::vector<Component*> components;
    components.reserve(object.m_components.size());
    for (const auto& c : object.m_components) components.push_back(c.get());
    // A component destroyed by an earlier message is still safe to reach: Destroy moves its
    // ownership, and the memory stays until the flush.
    for (Component* c : components) c->Refresh();
    const std::vector<Transform*> children = object.transform.m_children;
    for (Transform* child : children)
        if (child->IsAlive()) RefreshTree(child->gameObject());
}

// Leaves the child in neither a parent's list nor the roots, so the caller must link it again or
// destroy it.
void World::Detach(Transform& child) {
    if (child.m_parent) {
        std::erase(child.m_parent->m_children, &child);
        child.m_parent = nullptr;
    } else {
        std::erase(m_roots, &child.gameObject());
    }
}

void World::Reparent(Transform& child, Transform* parent) {
    if (!child.IsAlive() || (parent && !parent->IsAlive())) return;  // a destroyed object stays out of the tree
    // The walk starts at the new parent itself, so it also refuses an object as its own parent.
    // With A over B over C, moving A under C visits C, B, then A and stops.
    for (const Transform* t = parent; t; t = t->m_parent)
        if (t == &child) return;  // an object cannot move under its own descendant
    Detach(child);
    if (parent) {
        parent->m_children.push_back(&child);
        child.m_parent = parent;
    } else {
        m_roots.push_back(&child.gameObject());
    }
    RefreshTree(child.gameObject());
}

int World::RootIndex(const GameObject& object) const {
    auto it = std::find(m_roots.begin(), m_roots.end(), &object);
    return it == m_roots.end() ? -1 : static_cast<int>(it - m_roots.begin());
}

// The mark goes on whichever object is the root now, and UnloadScene checks roots only. If that
// root later moves under an unmarked one, it is destroyed along with it.
void World::DontDestroyOnLoad(GameObject& object) { object.transform.root().gameObject().m_persistent = true; }

void World::Destroy(GameObject& object) {
    if (!object.IsAlive()) return;
    // Unlinks only the top of the subtree. The children stay attached below it, so Tear reaches
    // them through this one queue entry, and a parent destroyed later does not tear them a second
    // time.
    Detach(object.transform);
    MarkDestroyed(object);
    m_destroyedObjects.push_back(&object);
}

// Object, transform and components have separate liveness tokens, so each must be marked for its
// own Weak handles to read null.
void World::MarkDestroyed(GameObject& object) {
    object.MarkDestroyed();
    object.transform.MarkDestroyed();
    for (const auto& c : object.m_components) {
        c->MarkDestroyed();
        m_coroutines.StopAll(*c);
    }
    for (Transform* child : object.transform.m_children) MarkDestroyed(child->gameObject());
}

void World::Destroy(Component& component) {
    if (!component.IsAlive()) return;
    auto& list = component.m_gameObject->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    component.MarkDestroyed();
    m_coroutines.StopAll(component);
    // Ownership moves to the queue before the emptied slot is erased; erasing first would free the
    // component while its own code may be running. Being out of the object's list also keeps it
    // from being torn twice.
    m_destroyedComponents.push_back(std::move(*it));
    list.erase(it);
}

// m_objects stays in creation order, so among equal names the oldest living object wins.
GameObject* World::Find(std::string_view name) {
    for (const auto& o : m_objects)
        if (o->IsAlive() && o->name == name) return o.get();
    return nullptr;
}

const GameObject* World::Find(std::string_view name) const { return const_cast<World&>(*this).Find(name); }

GameObject* World::FindWithTag(std::string_view tag) {
    for (const auto& o : m_objects)
        if (o->IsAlive() && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

const GameObject* World::FindWithTag(std::string_view tag) const { return const_cast<World&>(*this).FindWithTag(tag); }

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& o : m_objects)
        if (o->IsAlive() && o->tag == tag && o->activeInHierarchy()) found.push_back(o.get());
    return found;
}

std::vector<const GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    const std::vector<GameObject*> found = const_cast<World&>(*this).FindGameObjectsWithTag(tag);
    return {found.begin(), found.end()};
}

template <class F>
void World::RunPass(F&& message) {
    // Components added during the pass wait for the next frame.
    for (std::size_t i = 0, n = m_components.size(); i < n; ++i) {
        // Indexed afresh on each turn, because a message that adds a component may reallocate the
        // vector.
        Component* c = m_components[i];
        // Checked right before the call, since an earlier message in this pass may have disabled
        // or destroyed this component.
        if (c->m_live && c->m_started && c->IsAlive()) message(*c);
    }
}

void World::StartPending() {
    // Compacted in place, so a steady frame allocates nothing; components added by a Start
    // stay queued behind the ones examined here and start next frame.
    const std::size_t due = m_pendingStart.size();
    // If A is live, B and D are inactive and C is dead, A starts, B and D move to slots 0 and 1,
    // and slots 2 and 3 are erased. Whatever was queued meanwhile moves up behind them.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < due; ++i) {
        Component* c = m_pendingStart[i];
        if (!c->IsAlive()) continue;
        if (c->m_live) {
            c->m_started = true;
            c->Start();
        } else {
            m_pendingStart[kept++] = c;  // starts once it is first active and enabled
        }
    }
    m_pendingStart.erase(m_pendingStart.begin() + static_cast<std::ptrdiff_t>(kept),
                         m_pendingStart.begin() + static_cast<std::ptrdiff_t>(due));
}

void World::FixedUpdate() { RunPass([](Component& c) { c.FixedUpdate(); }); }
void World::Update() { RunPass([](Component& c) { c.Update(); }); }
void World::LateUpdate() { RunPass([](Component& c) { c.LateUpdate(); }); }

void World::Tear(Component& component) {
    if (component.m_live) {
        // Cleared before OnDisable, so the component already counts as not live while that message
        // runs.
        component.m_live = false;
        component.OnDisable();
    }
    // A component that was never awoken gets no OnDestroy.
    if (component.m_awoken) component.OnDestroy();
}

void World::Tear(GameObject& object) {
    // OnDisable and OnDestroy may add components or children here: index, do not iterate.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) Tear(*object.m_components[i]);
    for (std::size_t i = 0; i < object.transform.m_children.size(); ++i)
        Tear(object.transform.m_children[i]->gameObject());
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more: tear until nothing new is marked, then free it all at once.
    std::vector<std::unique_ptr<Component>> freed;
    while (!m_destroyedObjects.empty() || !m_destroyedComponents.empty()) {
        // Both queues are swapped out first, so anything destroyed by the messages lands in fresh
        // ones and is handled on the next turn.
        const auto objects = std::exchange(m_destroyedObjects, {});
        auto components = std::exchange(m_destroyedComponents, {});
        for (GameObject* o : objects) Tear(*o);
        for (auto& c : components) {
            Tear(*c);
            freed.push_back(std::move(c));
        }
    }
    auto dead = [](const Component* c) { return !c->IsAlive(); };
    // The plain pointer lists are cleaned while the dead components still exist, because the test
    // reads their tokens. Erasing from m_objects afterwards frees objects with their components;
    // those in `freed` go when the function returns.
    std::erase_if(m_components, dead);
    std::erase_if(m_pendingStart, dead);
    m_coroutines.FreeFinished();
    std::erase_if(m_objects, [](const auto& o) { return !o->IsAlive(); });
}

void World::UnloadScene() {
    // A copy, because Destroy takes each object out of m_roots.
    const std::vector<GameObject*> roots = m_roots;
    for (GameObject* root : roots)
        if (!root->m_persistent) Destroy(*root);
    FlushDestroyed();
}

void World::DestroyAll() {
    // Persistent roots go too. An OnDestroy may create new top-level objects, so this repeats
    // until none are left.
    while (!m_roots.empty()) {
        const std::vector<GameObject*> roots = m_roots;
        for (GameObject* root : roots) Destroy(*root);
        FlushDestroyed();
    }
    // Covers things queued for destruction when there were no roots to begin with.
    FlushDestroyed();
}

}  // namespace engine
