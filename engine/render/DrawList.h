#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture;

// Where an item's positions live. World: world units, y up, seen through the main camera.
// Screen: the 720 x 1280 reference canvas in pixels, y down, drawn over the world (for the UI).
enum class DrawSpace : std::uint8_t { World, Screen };

// The order of drawing: every world item before every screen item; then the lower sorting
// layer first, then the lower order in the layer, then the one submitted first.
struct DrawKey {
    DrawSpace space = DrawSpace::World;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

// World items in sorting layers below 0 are the backdrop (sky, distant hills): in a window of
// another shape than the view, they alone go on into the bars beside it.
constexpr bool IsBackdrop(const DrawKey& key) { return key.space == DrawSpace::World && key.sortingLayer < 0; }

// A corner of a triangle. `uv` is in the texture's [0, 1] square with v = 0 at its top row
// (ignored for solid shapes); the colour tints the texture (or is the fill of a solid shape).
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// A run of triangles with one key and one texture (null: solid colour). Its vertices are
// contiguous in the list's vertices; its indices point into them.
struct DrawItem {
    DrawKey key;
    const Texture* texture = nullptr;
    std::uint32_t sequence = 0;  // submission order
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// An axis-aligned rectangle of the world.
struct WorldRect {
    Vec2 min;
    Vec2 max;
};

// What one frame draws: drawables add triangles and quads, the renderer sorts them and hands
// them to the device. Cleared and refilled each frame; its buffers keep their capacity, so a
// steady scene allocates nothing. Consecutive submissions with the same key and texture join
// one item (they would be drawn together anyway).
class DrawList {
public:
    // A quad given by its corners in the order bottom-left, bottom-right, top-right, top-left
    // (as the quad is meant to be seen). The texture's rectangle uvMin..uvMax (uvMin = top-left
    // of the image part) is laid over it: bottom-left gets (uvMin.x, uvMax.y), top-right gets
    // (uvMax.x, uvMin.y). Swapping the two x values mirrors the image.
    void AddQuad(const DrawKey& key, const Texture* texture, const std::array<Vec2, 4>& corners, Vec2 uvMin,
                 Vec2 uvMax, Color color);
    // A quad over which a part of the texture (uv partMin..partMax) is repeated: `repeatMin`
    // to `repeatMax` says which stretch of the endless repetition it shows, in units of the
    // part, (0, 0) being the part's top-left. (0, 0)..(1, 1) shows the part once; (0.25, 0)..
    // (2.25, 1) shows it two times over, shifted by a quarter. Swapped x values mirror it.
    void AddRepeatedQuad(const DrawKey& key, const Texture* texture, const std::array<Vec2, 4>& corners,
                         Vec2 partMin, Vec2 partMax, Vec2 repeatMin, Vec2 repeatMax, Color color);
    // Any triangles: `indices` (three per triangle) point into `vertices`.
    void AddTriangles(const DrawKey& key, const Texture* texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);

    // The part of the world the main camera shows this frame: drawables may leave out what
    // lies outside. Set by the renderer before it asks them to draw.
    const WorldRect& view() const { return m_view; }
    // How many window pixels one world unit spans this frame (for what is rasterised to fit,
    // like text); 0 without a camera.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    void SetView(const WorldRect& view, float pixelsPerUnit) {
        m_view = view;
        m_pixelsPerUnit = pixelsPerUnit;
    }

    void Clear();
    // Orders the items for drawing (see DrawKey).
    void Sort();

    const std::vector<DrawItem>& items() const { return m_items; }
    const std::vector<DrawVertex>& vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }

private:
    // The item that the next triangles with this key and texture go into.
    DrawItem& ItemFor(const DrawKey& key, const Texture* texture);

    std::vector<DrawItem> m_items;
    std::vector<DrawVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    WorldRect m_view;
    float m_pixelsPerUnit = 0;
};

}  // namespace engine
