/*
 * Answers game code's questions about time from the clock of the current CoreServices, looked up
 * again on each call and narrowed to float where the value is not a count.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/CoreServices.h"

namespace engine {

namespace {
Clock& Now() { return CoreServices::Current().clock; }
}  // namespace

float Time::deltaTime() { return static_cast<float>(Now().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(Now().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(Now().time); }
float Time::unscaledTime() { return static_cast<float>(Now().unscaledTime); }
float Time::timeScale() { return static_cast<float>(Now().timeScale); }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { Now().timeScale = scale < 0 ? 0 : scale; }
std::uint64_t Time::frameCount() { return Now().frameCount; }

}  // namespace engine
