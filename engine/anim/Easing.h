#pragma once

#include <string_view>

namespace engine {

// How a keyframed value moves towards the next key: maps the fraction of the way between the
// two keys (0..1) to the fraction of the change applied. "linear" moves evenly, "stepped"
// holds the earlier key until the next one, and tweeny's easings ("quadraticIn",
// "sinusoidalInOut", "bounceOut", "backOut", ...) give their shapes.
using Easing = float (*)(float);

// Null when there is no easing of that name.
Easing FindEasing(std::string_view name);
float Linear(float fraction);

}  // namespace engine
