/*
 * Answers key queries from the registered engine's input, and throws when none is registered.
 */
#include "engine/core/Input.h"

#include "engine/core/CoreServices.h"

namespace engine {

bool Input::GetKeyDown(Key key) { return CoreServices::Current().input.Down(key); }

}  // namespace engine
