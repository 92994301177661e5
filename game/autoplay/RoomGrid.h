#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

// The room as the automatic player sees it: one unit cell per tile, each empty, solid ground or
// a one-way bridge (solid from above only), read from the outlines of the ground colliders the
// hero runs on. Cell (0, 0) is the bottom-left one; cells outside the room count as solid.
class RoomGrid {
public:
    enum class Cell : std::uint8_t { Empty, Solid, OneWay };

    // The cells of the ground-layer edge colliders under `room`: closed outlines enclose solid
    // ground, open chains run along the tops of one-way bridges.
    static RoomGrid Of(const engine::GameObject& room);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    Cell At(int column, int row) const;
    bool Solid(int column, int row) const { return At(column, row) == Cell::Solid; }
    // Whether any solid cell overlaps the open box between these corners.
    bool SolidIn(float left, float bottom, float right, float top) const;

private:
    void Set(int column, int row, Cell cell);

    int m_columns = 0;
    int m_rows = 0;
    std::vector<Cell> m_cells;  // row by row from the bottom
};
