#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A bar that shows a value from 0 to 1 (a gauge of points): its fill rectangle stretches
// from the left of its parent to the share `value` of it.
class Slider final : public Component {
public:
    float value = 0;
    Weak<RectTransform> fillRect;

    // Fields: "value", "fillRect" (path of the fill's object).
    void ReadFields(const TemplateFields& fields) override;
    void LateUpdate() override;
};

}  // namespace engine
