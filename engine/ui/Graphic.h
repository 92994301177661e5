#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// How one widget is drawn this frame: its rectangle in window pixels (y down), how many
// window pixels one unit of its own space spans, the alpha of the canvas groups over it, and
// the canvas's place in the drawing order. Widgets draw in window pixels, so what is
// rasterised to fit (text) lands on whole pixels; the list takes reference pixels.
struct WidgetDraw {
    DrawList& list;
    DrawKey key;
    const ScreenLayout& layout;
    UiRect rect;
    float pixelScale = 1;
    float alpha = 1;

    Vec2 ToReference(Vec2 screen) const { return layout.ScreenToReference(screen); }
    // A rectangle of window pixels showing the texture's uvMin (top-left) .. uvMax.
    void Quad(const UiRect& screen, const Texture* texture, Vec2 uvMin, Vec2 uvMax, Color color) const {
        list.AddQuad(key, texture,
                     {ToReference({screen.min.x, screen.max.y}), ToReference(screen.max),
                      ToReference({screen.max.x, screen.min.y}), ToReference(screen.min)},
                     uvMin, uvMax, color);
    }
};

// A widget that shows something in its rectangle (an image, a label) and that presses can
// land on (raycastTarget). `color` is its own; `tint` is set by a button for its pressed and
// disabled looks, so that game code and the button never overwrite each other's colour.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    Color tint;

    virtual void DrawWidget(const WidgetDraw& draw) const = 0;

    // Its colour as drawn: its own, tinted, faded by the groups over it.
    Color DrawnColor(const WidgetDraw& draw) const { return Tinted(color, draw); }
    Color Tinted(Color c, const WidgetDraw& draw) const {
        return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * draw.alpha};
    }

    // Fields: "color", "raycastTarget".
    void ReadFields(const TemplateFields& fields) override;
};

}  // namespace engine
