/*
 * Walks the connected game controllers afresh on each call and applies one action to those already
 * opened that have rumble. The count of pads visited gives the yes or no answers.
 */
#include "engine/platform/services/Vibration.h"

#include <SDL.h>

namespace engine {

namespace {

// Runs `f` on each opened pad that can rumble; how many there were.
template <class F>
int ForEachRumblingPad(F f) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return 0;
    int count = 0;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        // This lookup opens nothing: a pad not opened elsewhere gives null and is skipped.
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!pad || !SDL_GameControllerHasRumble(pad)) continue;
        f(pad);
        ++count;
    }
    return count;
}

}  // namespace

bool Vibration::HasVibrator() {
    return ForEachRumblingPad([](SDL_GameController*) {}) > 0;
}

bool Vibration::Vibrate(std::uint32_t milliseconds) {
    return ForEachRumblingPad([milliseconds](SDL_GameController* pad) {
               // A pad counts even if this call fails, as its result is not read.
               SDL_GameControllerRumble(pad, 0xFFFF, 0xFFFF, milliseconds);
           }) > 0;
}

void Vibration::Cancel() {
    ForEachRumblingPad([](SDL_GameController* pad) { SDL_GameControllerRumble(pad, 0, 0, 0); });
}

}  // namespace engine
