// Cutting the outline of a filled polygon (a skeleton's shape attachment) into triangles.

#include "engine/geometry/Triangulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Checks triangulation by area instead of fixed index lists, so any valid way of cutting passes.
// Area is signed, positive for a counter-clockwise triangle, and its sum over the triangles is
// compared with OutlineArea.
float Area(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// Adds the cross product of each edge's ends, which gives twice the area: 6 for the L, so 3. A
// clockwise outline gives a negative sum, hence the abs.
float OutlineArea(const std::vector<engine::Vec2>& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const engine::Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

TEST(Triangulate, CoversTheOutlineExactlyWithTrianglesThatTurnOneWay) {
    struct Case {
        const char* what;
        std::vector<engine::Vec2> outline;
    };
    const Case cases[] = {
        {"a square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"an L, counter-clockwise", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"an L, clockwise", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}},
        {"an arch's opening", {{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 3}, {0, 3}}},
        {"a corner on a straight edge", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto triangles = engine::Triangulate(c.outline);
        // Each n-cornered outline needs n - 2 triangles of three indices: 12 for the L's six
        // corners.
        ASSERT_EQ(triangles.size(), (c.outline.size() - 2) * 3);
        float covered = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const float area = Area(c.outline[triangles[i]], c.outline[triangles[i + 1]], c.outline[triangles[i + 2]]);
            // Flat triangles fail here, and so do clockwise ones, even when the outline itself
            // runs clockwise.
            EXPECT_GT(area, 0);
            covered += area;
        }
        EXPECT_FLOAT_EQ(covered, OutlineArea(c.outline));  // no overlaps, no gaps
    }
}

TEST(Triangulate, RefusesWhatIsNoPolygon) {
    const std::vector<std::vector<engine::Vec2>> cases = {
        {{0, 0}, {1, 1}},                  // two corners
        {{0, 0}, {1, 1}, {2, 2}},          // no area
        {{0, 0}, {1, 1}, {1, 0}, {0, 1}},  // a bow tie crossing itself
    };
    // Refusal shows as an empty list.
    for (const auto& outline : cases) EXPECT_TRUE(engine::Triangulate(outline).empty());
}
