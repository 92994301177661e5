#include "engine/core/Input.h"

#include "engine/core/Engine.h"

namespace engine {

bool Input::GetKeyDown(Key key) { return Engine::Current().input().Down(key); }

}  // namespace engine
