/*
 * Animates one material float between two limits in a coroutine shared by both fade directions.
 * OnEnable() finds the renderer and logs a problem if it or its material value is missing; the
 * fades still run in that case.
 */
#include "game/ui/Halftone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Log.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kFade = "_HalftoneFade";
constexpr float kHidden = 15;
constexpr float kWhole = 50;
constexpr float kSpeed = 10;  // per second

}  // namespace

void Halftone::OnEnable() {
    sr = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    if (!sr || !sr->material || !sr->material->floats.contains(kFade)) {
        const std::string problem = "': no sprite renderer under it whose material has ";
        Log::Show("Halftone '" + gameObject().name + problem + kFade, Log::ColorType::Red);
        return;
    }
    for (const auto& [name, value] : sr->material->floats) Log::Show(name, Log::ColorType::Aqua);
}

// From 15 to 50 at 10 a second takes 3.5 seconds; FadeOut() adds its one-second delay, making 4.5.
void Halftone::FadeIn(std::function<void()> onDone) { StartCoroutine(Fade(0, kHidden, kWhole, std::move(onDone))); }

void Halftone::FadeOut(std::function<void()> onDone) { StartCoroutine(Fade(1, kWhole, kHidden, std::move(onDone))); }

engine::Coroutine Halftone::Fade(float delay, float from, float to, std::function<void()> done) {
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    if (sr) sr->SetEnabled(true);
    for (float value = from;;) {
        SetFade(value);
        // Exact comparison works because min and max below land on `to` itself, not just near it.
        if (value == to) break;
        co_await engine::NextFrame{};
        const float step = kSpeed * engine::Time::deltaTime();
        value = to > from ? std::min(to, value + step) : std::max(to, value - step);
    }
    // Called even when there is no renderer to fade, so whatever waits for the callback still goes
    // on.
    if (done) done();
}

void Halftone::SetFade(float value) {
    if (!sr || !sr->material) return;
    // Changes an existing entry only; a material without this value does not gain one.
    if (const auto fade = sr->material->floats.find(kFade); fade != sr->material->floats.end()) fade->second = value;
}
