/*
 * Turns a wait into an absolute time or frame number at the moment of co_await, so the scheduler
 * need only compare it with the clock: WaitForSeconds{0.5} at time 2 is due at 2.5.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Clock.h"
#include "engine/core/CoreServices.h"

namespace engine {

namespace {
const Clock& Now() { return CoreServices::Current().clock; }
}  // namespace

detail::WaitAwaiter NextFrame::operator co_await() const {
    return {Coroutine::NextFrameWait{Now().frameCount}};
}

detail::WaitAwaiter WaitForSeconds::operator co_await() const {
    return {Coroutine::GameTimeWait{Now().time + seconds}};
}

detail::WaitAwaiter WaitForSecondsRealtime::operator co_await() const {
    return {Coroutine::RealTimeWait{Now().unscaledTime + seconds}};
}

detail::WaitAwaiter WaitUntil::operator co_await() const { return {Coroutine::ConditionWait{condition}}; }

}  // namespace engine
