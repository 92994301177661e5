/*
 * Shows the value through the fill's horizontal anchors; the fill's sizeDelta.x still adds to that
 * width.
 */
#include "engine/ui/Slider.h"

#include "engine/content/TemplateFields.h"

#include <algorithm>

namespace engine {

void Slider::LateUpdate() {
    RectTransform* fill = fillRect.get();
    if (!fill) return;
    fill->anchorMin.x = 0;
    // A value of 1.4 shows a full bar.
    fill->anchorMax.x = std::clamp(value, 0.0f, 1.0f);
}

void Slider::ReadFields(const TemplateFields& fields) {
    fields.Read("value", value);
    fields.Read("fillRect", fillRect);
}

}  // namespace engine
