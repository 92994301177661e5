/*
 * Logs once per contact, since TakeContact clears the pending flag it reads.
 */
#include "game/world/Entrance.h"

#include "game/core/Log.h"

bool Entrance::Interact() {
    if (TakeContact()) Log::Show("입구!!", Log::ColorType::Green);
    return true;
}
