#include "game/autoplay/RoomGrid.h"

#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"

#include <algorithm>
#include <cmath>

namespace {

struct Outline {
    std::vector<engine::Vec2> points;  // in the world
    bool loop = false;
};

// Far beyond any room, in units: the model keeps to it, so that no coordinate or cell count of a
// room built with absurd sizes leaves an int's range.
constexpr float kLargest = 1 << 12;

int Floor(float value) { return static_cast<int>(std::floor(std::clamp(value, -kLargest, kLargest) + 1e-4f)); }
// The first cell at or past `value`: cells short of it end below it.
int Ceil(float value) { return static_cast<int>(std::ceil(std::clamp(value, -kLargest, kLargest))); }

}  // namespace

RoomGrid RoomGrid::Of(const engine::GameObject& room) {
    const int ground = engine::LayerMask::NameToLayer("Ground");
    std::vector<Outline> outlines;
    float right = 0, top = 0;
    for (const engine::EdgeCollider2D* edges : room.GetComponentsInChildren<engine::EdgeCollider2D>()) {
        if (edges->gameObject().layer != ground || edges->isTrigger()) continue;
        Outline outline{{}, edges->loop()};
        for (const engine::Vec2 p : edges->points()) {
            const engine::Vec2 local = p + edges->offset();
            const engine::Vec3 at = edges->transform().TransformPoint({local.x, local.y, 0});
            outline.points.push_back(at.xy());
            right = std::max(right, at.x);
            top = std::max(top, at.y);
        }
        outlines.push_back(std::move(outline));
    }

    RoomGrid grid;
    grid.m_columns = static_cast<int>(std::ceil(std::min(right, kLargest) - 1e-4f));
    grid.m_rows = static_cast<int>(std::ceil(std::min(top, kLargest) - 1e-4f));
    grid.m_cells.assign(static_cast<std::size_t>(grid.m_columns * grid.m_rows), Cell::Empty);
    std::vector<float> crossings;
    for (int row = 0; row < grid.m_rows; ++row) {
        // Solid ground: the cells between pairs of outline crossings of the row's middle line.
        const float y = static_cast<float>(row) + 0.5f;
        crossings.clear();
        for (const Outline& outline : outlines) {
            if (!outline.loop) continue;
            const std::size_t n = outline.points.size();
            for (std::size_t i = 0; i < n; ++i) {
                const engine::Vec2 a = outline.points[i], b = outline.points[(i + 1) % n];
                if ((a.y < y) != (b.y < y)) crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int column = Floor(crossings[i] + 0.5f); column < Floor(crossings[i + 1] + 0.5f); ++column)
                grid.Set(column, row, Cell::Solid);
    }
    // One-way bridges: the row under each open stretch of edge.
    for (const Outline& outline : outlines) {
        if (outline.loop) continue;
        for (std::size_t i = 0; i + 1 < outline.points.size(); ++i) {
            const engine::Vec2 a = outline.points[i], b = outline.points[i + 1];
            const int row = Floor(a.y) - 1;
            for (int column = Floor(std::min(a.x, b.x) + 0.5f); column < Floor(std::max(a.x, b.x) + 0.5f); ++column)
                if (grid.At(column, row) == Cell::Empty) grid.Set(column, row, Cell::OneWay);
        }
    }
    return grid;
}

RoomGrid::Cell RoomGrid::At(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) return Cell::Solid;
    return m_cells[static_cast<std::size_t>(row * m_columns + column)];
}

void RoomGrid::Set(int column, int row, Cell cell) {
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) return;
    m_cells[static_cast<std::size_t>(row * m_columns + column)] = cell;
}

bool RoomGrid::SolidIn(float left, float bottom, float right, float top) const {
    const int firstColumn = Floor(left), endColumn = Ceil(right), firstRow = Floor(bottom), endRow = Ceil(top);
    if (firstColumn >= endColumn || firstRow >= endRow) return false;
    // A box reaching out of the room overlaps solid cells there.
    if (firstColumn < 0 || firstRow < 0 || endColumn > m_columns || endRow > m_rows) return true;
    for (int row = firstRow; row < endRow; ++row) {
        const auto cells = m_cells.begin() + row * m_columns;
        if (std::find(cells + firstColumn, cells + endColumn, Cell::Solid) != cells + endColumn) return true;
    }
    return false;
}
