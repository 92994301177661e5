#include "engine/geometry/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {  // a, b, c counter-clockwise; the border counts as inside
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

// Ear clipping: a corner whose triangle with its two neighbours turns the polygon's way and
// holds no other corner can be cut off; repeat until one triangle is left.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    const std::size_t n = outline.size();
    if (n < 3) return {};
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) area += Cross({}, outline[i], outline[(i + 1) % n]);
    if (area == 0) return {};

    std::vector<std::uint32_t> left(n);  // the corners not yet cut off, counter-clockwise
    std::iota(left.begin(), left.end(), 0u);
    if (area < 0) std::reverse(left.begin(), left.end());

    std::vector<std::uint32_t> triangles;
    triangles.reserve((n - 2) * 3);
    std::size_t sinceLastCut = 0;
    for (std::size_t i = 0; left.size() > 3;) {
        if (sinceLastCut++ > left.size()) return {};  // no ear anywhere: the outline crosses itself
        const std::size_t count = left.size();
        const std::uint32_t a = left[(i + count - 1) % count], b = left[i % count], c = left[(i + 1) % count];
        bool ear = Cross(outline[a], outline[b], outline[c]) > 0;
        for (std::size_t k = 0; ear && k < count; ++k) {
            const std::uint32_t p = left[k];
            ear = p == a || p == b || p == c || !Inside(outline[p], outline[a], outline[b], outline[c]);
        }
        if (!ear) {
            i = (i + 1) % count;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % count));
        i %= left.size();
        sinceLastCut = 0;
    }
    triangles.insert(triangles.end(), {left[0], left[1], left[2]});
    return triangles;
}

}  // namespace engine
