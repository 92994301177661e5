#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class GameObject;
class TemplateFields;
class Transform;
struct Collision2D;

// Behaviour attached to a game object. The engine calls the messages below:
//   Awake      once, when the object is first active (synchronously, inside AddComponent or
//              Instantiate, after a template's whole tree and its references are in place);
//   OnEnable   each time the component becomes active and enabled; OnDisable on the way back;
//   Start      once, at the beginning of the first frame after it became active and enabled;
//   FixedUpdate each physics step; Update and LateUpdate each frame;
//   OnTrigger/OnCollision Enter2D/Exit2D after the physics step in which a contact began or
//              ended (an exit also at once when a collider is disabled or its object goes);
//   OnDestroy  at the end of the frame in which it (or its object) was destroyed.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // A const component hands out its object and transform for reading only.
    GameObject& gameObject() { return *m_gameObject; }
    const GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform();
    const Transform& transform() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Coroutines belong to this component: they stop when it is destroyed or its object is
    // deactivated. The coroutine runs at once up to its first wait.
    CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Authored fields of a template; the default has none.
    virtual void ReadFields(const TemplateFields&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    // Brings the messages in line with the current activation: Awake once the object is
    // active, then OnEnable/OnDisable as "active and enabled" changes.
    void Refresh();

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_live = false;  // OnEnable has run without a matching OnDisable
    bool m_started = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
