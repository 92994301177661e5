/*
 * Lays out UI rectangles in canvas units and carries them to window pixels. PlacementOf climbs to
 * the root, then PlaceChild places each object on the way back down, using PlaceIn where there is
 * a RectTransform. Nothing is cached, so every query walks the parents again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

UiRect UiRect::Mapped(const AxisMapping& mapping) const {
    // A negative scale, as in CanvasToScreen, swaps the corners, so they are sorted again.
    const Vec2 a = mapping.Apply(min);
    const Vec2 b = mapping.Apply(max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

AxisMapping CanvasToScreen(const ScreenLayout& layout) {
    const AxisMapping& toScreen = layout.referenceToScreen();
    // Flips y about the reference height: at scale 0.5 and offset 0, canvas y 0 lands on 640 and
    // 1280 on 0.
    return {{toScreen.scale.x, -toScreen.scale.y},
            {toScreen.offset.x, toScreen.offset.y + ScreenLayout::kReferenceHeight * toScreen.scale.y}};
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
    const Vec2 parentSize = parent.rect.size();
    const Vec2 low = parent.rect.min + Times(anchorMin, parentSize);
    const Vec2 high = parent.rect.min + Times(anchorMax, parentSize);
    // With anchors 0 and 1 across 720 and a sizeDelta of -40 the width is 680; a centred pivot
    // then puts min at 20.
    const Vec2 size = high - low + sizeDelta;
    const Vec2 pivotAt = low + Times(high - low, pivot) + anchoredPosition;
    const Vec2 min = pivotAt - Times(size, pivot);
    const Vec3 scale = transform().localScale;
    // The offset keeps the pivot still: at pivot 100 and scale 1.2 it is -20, and 100 maps to 100.
    const AxisMapping aboutPivot{{scale.x, scale.y}, {pivotAt.x * (1 - scale.x), pivotAt.y * (1 - scale.y)}};
    return {{min, min + size}, aboutPivot.Then(parent.toCanvas)};
}

UiPlacement RectTransform::placement() const { return PlacementOf(gameObject()); }

UiRect RectTransform::ScreenRect(const ScreenLayout& layout) const {
    return placement().CanvasRect().Mapped(CanvasToScreen(layout));
}

UiRect RectTransform::ScreenRect() const {
    const RenderDevice& device = Engine::Current().renderDevice();
    return ScreenRect(ScreenLayout(device.width(), device.height()));
}

void RectTransform::ReadFields(const TemplateFields& fields) {
    fields.Read("anchorMin", anchorMin);
    fields.Read("anchorMax", anchorMax);
    fields.Read("pivot", pivot);
    fields.Read("anchoredPosition", anchoredPosition);
    fields.Read("sizeDelta", sizeDelta);
}

UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child) {
    const Transform* up = child.transform.parent();
    const bool underRect = up && up->gameObject().GetComponent<RectTransform>();
    // Such a canvas ignores its own RectTransform and any scale above it.
    if (!underRect && child.GetComponent<Canvas>()) return {};
    if (const auto* rect = child.GetComponent<RectTransform>()) return rect->PlaceIn(parent);
    return parent;
}

UiPlacement PlacementOf(const GameObject& object) {
    const Transform* up = object.transform.parent();
    return PlaceChild(up ? PlacementOf(up->gameObject()) : UiPlacement{}, object);
}

}  // namespace engine
