#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// Which parts of a picture something solid will cover, on a grid of square cells: a frame laid
// from the front to the back marks each solid piece's cells as it goes, so that what lies
// behind is laid only where it will show. A cell counts as covered only when a solid piece
// covers the whole of it, so nothing that shows is ever left out.
class CoveredCells {
public:
    // A picture of this size, nothing covered.
    void Reset(int width, int height) {
        m_width = width;
        m_height = height;
        m_columns = (width + kCell - 1) / kCell;
        m_rows = (height + kCell - 1) / kCell;
        m_cells.assign(static_cast<std::size_t>(m_columns) * m_rows, 0);
    }

    // Calls `shown(rectangle)` for the parts of `area` (within the picture) that are not
    // covered, in rows of cells, uncovered neighbours joined.
    template <typename Shown>
    void Uncovered(const SDL_Rect& area, Shown &&shown) const {
        const int right = area.x + area.w, bottom = area.y + area.h;
        for (int row = area.y / kCell; row * kCell < bottom; ++row) {
            const int top = std::max(area.y, row * kCell), end = std::min(bottom, (row + 1) * kCell);
            for (int column = area.x / kCell; column * kCell < right;) {
                if (At(column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column * kCell < right && !At(column, row)) ++column;
                const int left = std::max(area.x, first * kCell);
                shown(SDL_Rect{left, top, std::min(right, column * kCell) - left, end - top});
            }
        }
    }

    // Marks the cells wholly within `area` (within the picture) covered; a cell cut by the
    // picture's edge counts whole.
    void Cover(const SDL_Rect& area) {
        const int right = area.x + area.w, bottom = area.y + area.h;
        const int firstColumn = (area.x + kCell - 1) / kCell, endColumn = right == m_width ? m_columns : right / kCell;
        const int firstRow = (area.y + kCell - 1) / kCell, endRow = bottom == m_height ? m_rows : bottom / kCell;
        if (endColumn <= firstColumn) return;
        for (int row = firstRow; row < endRow; ++row)
            std::fill(m_cells.begin() + static_cast<std::ptrdiff_t>(row) * m_columns + firstColumn,
                      m_cells.begin() + static_cast<std::ptrdiff_t>(row) * m_columns + endColumn, 1);
    }

private:
    static constexpr int kCell = 16;

    bool At(int column, int row) const { return m_cells[static_cast<std::size_t>(row) * m_columns + column] != 0; }

    int m_width = 0;
    int m_height = 0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::uint8_t> m_cells;
};

}  // namespace engine
