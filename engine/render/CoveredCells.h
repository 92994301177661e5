#pragma once

#include "engine/render/CellGrid.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// Which parts of a picture something solid will cover, on a grid of cells: a frame laid from
// the front to the back marks each solid piece's cells as it goes, so that what lies behind is
// laid only where it will show. A cell counts as covered only when a solid piece covers the
// whole of it (of its part within the picture), so nothing that shows is ever left out.
class CoveredCells {
public:
    // A picture with these cells, nothing covered.
    void Reset(const CellGrid& grid) {
        m_grid = grid;
        m_cells.assign(static_cast<std::size_t>(grid.columns()) * grid.rows(), 0);
    }

    // Calls `shown(rectangle)` for the parts of `area` (within the picture) that are not
    // covered, in rows of cells, uncovered neighbours joined.
    template <typename Shown>
    void Uncovered(const SDL_Rect& area, Shown&& shown) const {
        const CellGrid::Span rows = m_grid.RowsTouched(area);
        for (int row = rows.first; row < rows.end; ++row) {
            const CellGrid::Span cells = m_grid.Touched(row, area);
            for (int column = cells.first; column < cells.end;) {
                if (At(column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < cells.end && !At(column, row)) ++column;
                const SDL_Rect part = m_grid.Pixels(row, {first, column});
                SDL_Rect within;
                if (SDL_IntersectRect(&part, &area, &within)) shown(within);
            }
        }
    }

    // Marks the cells wholly within `area` covered.
    void Cover(const SDL_Rect& area) {
        const CellGrid::Span rows = m_grid.RowsWithin(area);
        for (int row = rows.first; row < rows.end; ++row) {
            const CellGrid::Span cells = m_grid.Within(row, area);
            const auto start = m_cells.begin() + static_cast<std::ptrdiff_t>(row) * m_grid.columns();
            std::fill(start + cells.first, start + cells.end, 1);
        }
    }

private:
    bool At(int column, int row) const { return m_cells[static_cast<std::size_t>(row) * m_grid.columns() + column] != 0; }

    CellGrid m_grid;
    std::vector<std::uint8_t> m_cells;
};

}  // namespace engine
