#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

#include <array>

namespace engine {

// A drawable's own space as it lies in the world: world = origin + x * xAxis + y * yAxis
// (position, rotation, scale and mirroring of its transform and all its parents).
struct LocalFrame {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 ToWorld(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    // The corners of the local rectangle min..max, in the order DrawList::AddQuad takes them.
    std::array<Vec2, 4> Quad(Vec2 min, Vec2 max) const {
        return {ToWorld(min), ToWorld({max.x, min.y}), ToWorld(max), ToWorld({min.x, max.y})};
    }
};

// A component that draws something: a sprite, a tile layer, a skeleton, text, particles.
// While it is active and enabled it is registered with the engine's renderer, which asks it
// to Draw once a frame; so drawing never walks all components, and a disabled or inactive
// drawable costs nothing.
//
// A subclass that overrides OnEnable or OnDisable must call Drawable's own.
// Headless (null device) nothing is drawn, but every drawable keeps its state queryable.
class Drawable : public Component {
public:
    int sortingLayer = 0;  // lower layers are drawn first
    int sortingOrder = 0;  // within a layer, lower orders are drawn first

    // Adds this frame's shapes (world units, y up) to the list. Draw is called only while
    // the drawable is active and enabled; use `key()` for its place in the order.
    virtual void Draw(DrawList& list) const = 0;

    DrawKey key() const { return {DrawSpace::World, sortingLayer, sortingOrder}; }
    // Where the transform puts the drawable's local space in this frame's picture (moved along
    // between physics steps for a thing moved in steps).
    LocalFrame frame() const;

    // Reads "sortingLayer" and "sortingOrder"; a subclass reading its own fields calls this too.
    void ReadFields(const TemplateFields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
