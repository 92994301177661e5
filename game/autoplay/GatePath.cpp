/*
 * Floods the room outward from the gate once, on construction, with Dijkstra's search, and leaves
 * in each cell its path length to the gate. Later queries only look that table up, so a search can
 * ask for every pose it tries. Cells the flood does not reach keep kFar, as does the whole table
 * when the gate lies outside the grid.
 */
#include "game/autoplay/GatePath.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kDiagonal = 1.41421356f;

}  // namespace

GatePath::GatePath(const RoomGrid& grid, float gateX, float gateY)
    : m_columns(grid.columns()), m_rows(grid.rows()), m_gateX(gateX), m_gateY(gateY),
      m_distance(static_cast<std::size_t>(m_columns * m_rows), kFar) {
    auto fits = [&grid](int column, int row) { return !grid.Solid(column, row) && !grid.Solid(column, row + 1); };
    using Entry = std::pair<float, int>;  // distance, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // The 0.05 lifts feet resting a hair below a cell's floor into that cell: 2.97 gives row 3,
    // not 2.
    const int gateColumn = static_cast<int>(std::floor(gateX)), gateRow = static_cast<int>(std::floor(gateY + 0.05f));
    if (gateColumn < 0 || gateRow < 0 || gateColumn >= m_columns || gateRow >= m_rows) return;
    m_distance[static_cast<std::size_t>(gateRow * m_columns + gateColumn)] = 0;
    open.push({0.0f, gateRow * m_columns + gateColumn});
    while (!open.empty()) {
        const auto [distance, cell] = open.top();
        open.pop();
        // A cell is queued again when a shorter way to it turns up; its older, longer entries are
        // dropped here.
        if (distance > m_distance[static_cast<std::size_t>(cell)]) continue;
        const int column = cell % m_columns, row = cell / m_columns;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int c = column + dx, r = row + dy;
                if ((dx == 0 && dy == 0) || !fits(c, r)) continue;
                // A diagonal step needs both cells beside it open.
                if (dx != 0 && dy != 0 && (!fits(column + dx, row) || !fits(column, row + dy))) continue;
                const float next = distance + (dx != 0 && dy != 0 ? kDiagonal : 1.0f);
                float& known = m_distance[static_cast<std::size_t>(r * m_columns + c)];
                if (next < known) {
                    known = next;
                    open.push({next, r * m_columns + c});
                }
            }
        }
    }
}

float GatePath::Cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) return kFar;
    return m_distance[static_cast<std::size_t>(row * m_columns + column)];
}

float GatePath::Distance(float x, float y) const {
    // The cell of the feet, or the one above when the feet stand in a corner of solid ground.
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y + 0.05f));
    // With the feet in a solid cell, the one above answers: 7 there gives 8. Adding 1 to kFar
    // rounds back to kFar, so unreachable places still compare equal.
    return std::min(Cell(column, row), Cell(column, row + 1) + 1);
}

bool GatePath::AtGate(float x, float y, float margin) const {
    // A margin shrinks the circle: 0.05 leaves a reach of 0.25.
    const float dx = x - m_gateX, dy = y - m_gateY, reach = kArrival - margin;
    return dx * dx + dy * dy <= reach * reach;
}
