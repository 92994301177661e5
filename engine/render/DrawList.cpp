#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

namespace {

// The point at (s, t) of a parallelogram given by its corners (bottom-left, bottom-right,
// top-right, top-left): s runs left to right, t top to bottom, both 0..1.
Vec2 PointAt(const std::array<Vec2, 4>& c, float s, float t) { return c[3] + (c[2] - c[3]) * s + (c[0] - c[3]) * t; }

// Cuts the stretch from..to of an endless repetition (in units of one copy) where one copy
// ends and the next begins, and calls f(fraction at start, fraction at end, position within
// the copy at start, at end) for each piece; fractions run 0..1 over from..to.
template <class F>
void ForEachCopy(float from, float to, F&& f) {
    const float length = to - from;
    if (length == 0) return;
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    for (float a = low; a < high;) {
        const float copy = std::floor(a);
        const float b = std::min(high, copy + 1);
        const float fa = (a - from) / length;
        const float fb = (b - from) / length;
        // The piece's first side (the smaller fraction) and what it shows there.
        if (fa <= fb)
            f(fa, fb, a - copy, b - copy);
        else
            f(fb, fa, b - copy, a - copy);
        a = b;
    }
}

}  // namespace

DrawItem& DrawList::ItemFor(const DrawKey& key, const Texture* texture) {
    if (!m_items.empty()) {
        DrawItem& last = m_items.back();
        if (last.texture == texture && last.key.space == key.space && last.key.sortingLayer == key.sortingLayer &&
            last.key.sortingOrder == key.sortingOrder)
            return last;
    }
    DrawItem item{key, texture};
    item.sequence = static_cast<std::uint32_t>(m_items.size());
    item.firstVertex = static_cast<std::uint32_t>(m_vertices.size());
    item.firstIndex = static_cast<std::uint32_t>(m_indices.size());
    return m_items.emplace_back(item);
}

void DrawList::AddQuad(const DrawKey& key, const Texture* texture, const std::array<Vec2, 4>& corners, Vec2 uvMin,
                       Vec2 uvMax, Color color) {
    DrawItem& item = ItemFor(key, texture);
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.push_back({corners[0], {uvMin.x, uvMax.y}, color});
    m_vertices.push_back({corners[1], {uvMax.x, uvMax.y}, color});
    m_vertices.push_back({corners[2], {uvMax.x, uvMin.y}, color});
    m_vertices.push_back({corners[3], {uvMin.x, uvMin.y}, color});
    // SDL's software renderer copies a pair of triangles cut along the diagonal from the top-left
    // corner as one rectangle, several times faster than two triangles; but a mirrored one it
    // copies through its slow rotating path, so a mirrored image is cut along the other diagonal.
    static constexpr std::uint32_t kCopied[] = {3, 0, 1, 3, 1, 2};
    static constexpr std::uint32_t kMirrored[] = {0, 1, 2, 0, 2, 3};
    // On the screen (y down), world y points up and reference y down.
    const float down = key.space == DrawSpace::World ? corners[3].y - corners[0].y : corners[0].y - corners[3].y;
    const bool mirrored = (corners[1].x > corners[0].x) != (uvMax.x > uvMin.x) || (down > 0) != (uvMax.y > uvMin.y);
    for (std::uint32_t i : mirrored ? kMirrored : kCopied) m_indices.push_back(base + i);
    item.vertexCount += 4;
    item.indexCount += 6;
}

void DrawList::AddRepeatedQuad(const DrawKey& key, const Texture* texture, const std::array<Vec2, 4>& corners,
                               Vec2 partMin, Vec2 partMax, Vec2 repeatMin, Vec2 repeatMax, Color color) {
    const Vec2 partSize = partMax - partMin;
    ForEachCopy(repeatMin.x, repeatMax.x, [&](float s0, float s1, float u0, float u1) {
        ForEachCopy(repeatMin.y, repeatMax.y, [&](float t0, float t1, float v0, float v1) {
            AddQuad(key, texture, {PointAt(corners, s0, t1), PointAt(corners, s1, t1), PointAt(corners, s1, t0),
                                   PointAt(corners, s0, t0)},
                    {partMin.x + u0 * partSize.x, partMin.y + v0 * partSize.y},
                    {partMin.x + u1 * partSize.x, partMin.y + v1 * partSize.y}, color);
        });
    });
}

void DrawList::AddTriangles(const DrawKey& key, const Texture* texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    DrawItem& item = ItemFor(key, texture);
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i : indices) m_indices.push_back(base + i);
    item.vertexCount += static_cast<std::uint32_t>(vertices.size());
    item.indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::Clear() {
    m_items.clear();
    m_vertices.clear();
    m_indices.clear();
}

void DrawList::Sort() {
    std::sort(m_items.begin(), m_items.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.key.space, a.key.sortingLayer, a.key.sortingOrder, a.sequence) <
               std::tie(b.key.space, b.key.sortingLayer, b.key.sortingOrder, b.sequence);
    });
}

}  // namespace engine
