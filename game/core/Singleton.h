#pragma once

#include "engine/Engine.h"
#include "engine/core/Weak.h"
#include "game/core/TypeName.h"

#include <typeinfo>

// A scene-level component that must exist once. Instance finds the registered one, else any
// live one, else makes one on a new object named after the type. A second instance removes
// its own object; the first one stays across scene loads.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (T* registered = s_instance.get()) return registered;
        engine::World& world = engine::Engine::Current().world();
        if (T* found = world.FindObjectOfType<T>(true)) return (s_instance = found).get();
        engine::GameObject& object = world.CreateObject(TypeName(typeid(T)));
        T& created = object.AddComponent<T>();
        s_instance = &created;
        return &created;
    }

    void Awake() override {
        engine::World& world = gameObject().world();
        if (s_instance && s_instance.get() != this) {
            world.Destroy(gameObject());
            return;
        }
        s_instance = static_cast<T*>(this);
        world.DontDestroyOnLoad(gameObject());
    }

private:
    static inline engine::Weak<T> s_instance;
};
