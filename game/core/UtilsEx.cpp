/*
 * Finds objects by name, blinks labels, checks animations, buzzes the device and runs timed
 * callbacks. The callbacks and the unscaled blink are coroutines handed to TimerCommon::Run, which
 * starts them on a component of a persistent object, so they do not depend on the caller's object.
 * That host is found or made on first use and remembered through a weak reference. The game-time
 * blink is only returned, and its caller must start it.
 */
#include "game/core/UtilsEx.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Weak.h"
#include "engine/platform/services/Vibration.h"
#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"

namespace UtilsEx {

namespace {

engine::GameObject* FindInTree(engine::GameObject& object, std::string_view name, bool includeInactive) {
    // Activity is tested before the name, so an inactive object hides itself and its whole subtree
    // unless inactive ones are asked for.
    if (!includeInactive && !object.activeInHierarchy()) return nullptr;
    if (name.empty() || object.name == name) return &object;
    // The search goes depth first: a match deep under the first child wins over one directly under
    // the second.
    for (engine::Transform* child : object.transform.children())
        if (engine::GameObject* found = FindInTree(child->gameObject(), name, includeInactive)) return found;
    return nullptr;
}

constexpr std::string_view kTimerHostName = "@TimerCommon";

// A blink's phases: red, white, three times over.
constexpr int kBlinkPhases = 6;
constexpr float kBlinkPhaseSeconds = 0.1f;
constexpr engine::Color kBlinkWhite{1, 1, 1, 1};
// Phases 0, 2 and 4 are red and 1, 3 and 5 white, so an undisturbed blink ends on white after 6 x
// 0.1 = 0.6 s.
constexpr engine::Color BlinkColour(int phase) { return phase % 2 == 0 ? engine::Color{1, 0, 0, 1} : kBlinkWhite; }

// Cancelling whitens the label at that moment, so that a blink started right after keeps its
// colours; the cancelled one then ends without touching the label again.
engine::Coroutine Blink(engine::Weak<engine::Text> text, bool unscaledTime, std::stop_token cancellation) {
    // The callback runs inside the stop request itself, on the requesting thread, not when the
    // coroutine next wakes. If the stop was requested beforehand, it runs right here and the loop
    // below never starts.
    const std::stop_callback cancelled(cancellation, [text] {
        if (text) text->color = kBlinkWhite;
        engine::Engine::Current().logger().Write("Blinking was cancelled.");
    });
    // Label and token are tested again after each wait, since the label may be destroyed or the
    // blink cancelled while the coroutine sleeps.
    for (int phase = 0; phase < kBlinkPhases && text && !cancellation.stop_requested(); ++phase) {
        text->color = BlinkColour(phase);
        if (unscaledTime)
            co_await engine::WaitForSecondsRealtime{kBlinkPhaseSeconds};
        else
            co_await engine::WaitForSeconds{kBlinkPhaseSeconds};
    }
}

}  // namespace

bool Vibrate(std::uint32_t milliseconds) {
    const Managers* managers = Managers::Instance();
    if (!managers || !Managers::Game().IsVibration()) return false;
    return engine::Vibration::Vibrate(milliseconds);
}

bool IsAnimationCompleteByHash(const engine::Animator* animator, std::int32_t stateNameHash, float normalizedEndTime) {
    if (!animator) return false;
    const engine::AnimatorStateInfo state = animator->currentState();
    return state.shortNameHash == stateNameHash && state.normalizedTime >= normalizedEndTime;
}

// The empty token can never report a stop, so the cancelling branch of Blink stays idle here.
engine::Coroutine UI_CoBlinkText(engine::Text& text) { return Blink(&text, false, {}); }

engine::CoroutineId UI_BlinkTextAsync(std::stop_token cancellation, engine::Text& text) {
    return TimerCommon::Run(Blink(&text, true, std::move(cancellation)));
}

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
    // An object that already bears the name is reused, and the component is added only if it lacks
    // one.
    if (!object) object = &world.CreateObject(std::string(kTimerHostName));
    world.DontDestroyOnLoad(*object);
    TimerCommon& created = GetOrAddComponent<TimerCommon>(*object);
    host = &created;
    return created;
}

engine::Coroutine TimerCommon::AfterOneFrame(std::function<void()> action) {
    // The function is held by value in the coroutine, so it survives the wait; anything it
    // captured by reference must survive it too.
    co_await engine::NextFrame{};
    action();
}

engine::Coroutine TimerCommon::AfterSeconds(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds{seconds};
    action();
}

engine::CoroutineId TimerCommon::CallWaitForOneFrame(std::function<void()> action) {
    return Run(AfterOneFrame(std::move(action)));
}

engine::CoroutineId TimerCommon::CallWaitForSeconds(float seconds, std::function<void()> action) {
    return Run(AfterSeconds(seconds, std::move(action)));
}

engine::CoroutineId TimerCommon::Run(engine::Coroutine routine) { return Host().StartCoroutine(std::move(routine)); }

}  // namespace UtilsEx
