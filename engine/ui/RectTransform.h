#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenLayout.h"

namespace engine {

// An axis-aligned rectangle.
struct UiRect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // The rectangle through which `mapping` carries this one (min and max kept in order).
    UiRect Mapped(const AxisMapping& mapping) const;
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Where a widget lies: its rectangle in its own space, and how its own space maps onto the
// canvas. Canvas units are the 720 x 1280 reference canvas, y up from its bottom-left corner.
struct UiPlacement {
    UiRect rect{{0, 0}, {ScreenLayout::kReferenceWidth, ScreenLayout::kReferenceHeight}};
    AxisMapping toCanvas;

    UiRect CanvasRect() const { return rect.Mapped(toCanvas); }
};

// Canvas units to window pixels (y down), for a window of this layout.
AxisMapping CanvasToScreen(const ScreenLayout& layout);

// The rectangle of a UI object, laid out in its parent's. The anchors are points of the
// parent's rectangle (0..1 from its bottom-left); the rectangle's corners sit sizeDelta away
// from them, and its pivot sits anchoredPosition away from the pivot's point between the
// anchors. Anchors together: a rectangle of size sizeDelta; apart: it stretches with the
// parent. Of the object's Transform only the scale counts, about the pivot (a button swells
// when pressed, and its label with it). An object without a RectTransform takes its parent's
// rectangle; a canvas at the top of the UI (under no rectangle) fills the reference canvas.
class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Its placement under a parent placed at `parent`.
    UiPlacement PlaceIn(const UiPlacement& parent) const;
    // Where it lies now, following its parents up.
    UiPlacement placement() const;
    // Its size in its own units (what it is laid out at, before any scale).
    Vec2 size() const { return placement().rect.size(); }
    // Where it lies in a window of this layout, and in the engine's window now.
    UiRect ScreenRect(const ScreenLayout& layout) const;
    UiRect ScreenRect() const;

    // Fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" ([x, y]).
    void ReadFields(const TemplateFields& fields) override;
};

// The placement of any object of the UI (see RectTransform): of `child` under a parent placed
// at `parent`, and of an object wherever it stands now.
UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child);
UiPlacement PlacementOf(const GameObject& object);

}  // namespace engine
