#include "game/core/UtilsEx.h"

#include "engine/Engine.h"

namespace UtilsEx {

namespace {

engine::GameObject* FindInTree(engine::GameObject& object, std::string_view name, bool includeInactive) {
    if (!includeInactive && !object.activeInHierarchy()) return nullptr;
    if (name.empty() || object.name == name) return &object;
    for (engine::Transform* child : object.transform.children())
        if (engine::GameObject* found = FindInTree(child->gameObject(), name, includeInactive)) return found;
    return nullptr;
}

constexpr std::string_view kTimerHostName = "@TimerCommon";

}  // namespace

engine::GameObject* FindChild(engine::GameObject& object, std::string_view name, bool recursive, bool includeInactive) {
    if (recursive) return FindInTree(object, name, includeInactive);
    for (engine::Transform* child : object.transform.children())
        if (name.empty() || child->gameObject().name == name) return &child->gameObject();
    return nullptr;
}

TimerCommon& TimerCommon::Host() {
    static engine::Weak<TimerCommon> host;
    if (TimerCommon* existing = host.get()) return *existing;
    engine::World& world = engine::Engine::Current().world();
    engine::GameObject* object = world.Find(kTimerHostName);
    if (!object) object = &world.CreateObject(std::string(kTimerHostName));
    world.DontDestroyOnLoad(*object);
    TimerCommon& created = GetOrAddComponent<TimerCommon>(*object);
    host = &created;
    return created;
}

engine::Coroutine TimerCommon::AfterOneFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    action();
}

engine::Coroutine TimerCommon::AfterSeconds(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds{seconds};
    action();
}

engine::CoroutineId TimerCommon::CallWaitForOneFrame(std::function<void()> action) {
    TimerCommon& host = Host();
    return host.StartCoroutine(AfterOneFrame(std::move(action)));
}

engine::CoroutineId TimerCommon::CallWaitForSeconds(float seconds, std::function<void()> action) {
    TimerCommon& host = Host();
    return host.StartCoroutine(AfterSeconds(seconds, std::move(action)));
}

}  // namespace UtilsEx
