#include "engine/render/ChangedCells.h"

#include <algorithm>

namespace engine {

void ChangedCells::Begin(int width, int height, SDL_Point anchor) {
    m_ways[0].Begin(width, height, anchor);
    m_ways[1].Begin(width, height, {0, anchor.y});
}

void ChangedCells::Add(const SDL_Rect& area, std::uint64_t what) {
    for (Way& way : m_ways) way.Draw(area, what, false, false);
}

void ChangedCells::Cover(const SDL_Rect& area, std::uint64_t what) {
    for (Way& way : m_ways) way.Draw(area, what, true, false);
}

void ChangedCells::Fill(const SDL_Rect& area, std::uint64_t what, bool solid) {
    for (Way& way : m_ways) way.Draw(area, what, solid, true);
}

void ChangedCells::Compare(bool lastKept) {
    for (Way& way : m_ways) way.Compare(lastKept);
    const Way& world = m_ways[0];
    const Way& screen = m_ways[1];
    m_grid = world.grid;
    m_changed = world.changed;
    m_withWorld.assign(static_cast<std::size_t>(m_grid.rows()), 1);
    for (int row = 0; row < m_grid.rows(); ++row) {
        if (screen.Kept(row) <= world.Kept(row)) continue;
        m_grid.AnchorRow(row, 0);
        m_withWorld[static_cast<std::size_t>(row)] = 0;
        std::copy_n(screen.changed.begin() + static_cast<std::ptrdiff_t>(At(0, row)), m_grid.columns(),
                    m_changed.begin() + static_cast<std::ptrdiff_t>(At(0, row)));
    }
}

bool ChangedCells::AnyChanged(const SDL_Rect& area) const {
    bool any = false;
    ForEachCell(area, [&](std::size_t cell) { return !(any = m_changed[cell] != 0); });
    return any;
}

bool ChangedCells::AllChanged(const SDL_Rect& area) const {
    bool all = true;
    ForEachCell(area, [&](std::size_t cell) { return all = m_changed[cell] != 0; });
    return all;
}

void ChangedCells::MarkChanged(const SDL_Rect& area) {
    const CellGrid::Span rows = m_grid.RowsTouched(area);
    for (int row = rows.first; row < rows.end; ++row) {
        const CellGrid::Span cells = m_grid.Touched(row, area);
        std::fill(m_changed.begin() + static_cast<std::ptrdiff_t>(At(cells.first, row)),
                  m_changed.begin() + static_cast<std::ptrdiff_t>(At(cells.end, row)), 1);
    }
}

std::uint64_t ChangedCells::Mix(std::uint64_t signature, std::uint64_t value) {
    // A multiply and shifts in the way of splitmix64: each bit of either moves about half the
    // bits of the result, and the order of what is mixed in counts.
    std::uint64_t x = (signature ^ (value * 0x9E3779B97F4A7C15ull)) + 0x632BE59BD9B4E019ull;
    x ^= x >> 31;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 32;
    return x;
}

void ChangedCells::Way::Begin(int width, int height, SDL_Point from) {
    anchor = from;
    grid.Reset(width, height, from);
    // A cell cut by the picture's edge shows less of itself (beyond the edge, nothing): it
    // starts from what it shows, which only the first and last cells of a row and the cells
    // of the first and last rows can be.
    const std::uint64_t uncut = Mix(0, CellGrid::kCell);
    const auto start = [&](int row, int column) {
        const SDL_Rect part = grid.Pixels(row, {column, column + 1});
        if (part.w == CellGrid::kCell && part.h == CellGrid::kCell) return uncut;
        return Mix(Mix(0, SDL_Point{part.x - anchor.x, part.y - anchor.y}), SDL_Point{part.w, part.h});
    };
    const int columns = grid.columns(), rows = grid.rows();
    empty.assign(static_cast<std::size_t>(columns) * rows, uncut);
    for (int row = 0; row < rows; ++row) {
        const auto cell = [&](int column) -> std::uint64_t& {
            return empty[static_cast<std::size_t>(row) * columns + column];
        };
        if (row == 0 || row == rows - 1) {
            for (int column = 0; column < columns; ++column) cell(column) = start(row, column);
            continue;
        }
        for (const int column : {0, columns - 2, columns - 1})
            if (column >= 0) cell(column) = start(row, column);
    }
    signatures = empty;
}

void ChangedCells::Way::Draw(const SDL_Rect& area, std::uint64_t what, bool solid, bool plain) {
    const std::uint64_t placed = Mix(what, SDL_Point{area.x - anchor.x, area.y - anchor.y});
    const std::uint64_t whole = plain ? Mix(what, SDL_Point{-1, -1}) : placed;  // over a cell's every pixel
    // What a plain colour shows of a cell it covers in part: that part, from the cell's corner.
    const auto partly = [&](int row, int column) {
        if (!plain) return placed;
        const SDL_Rect cell = grid.Pixels(row, {column, column + 1});
        SDL_Rect part;
        SDL_IntersectRect(&cell, &area, &part);
        return Mix(Mix(what, SDL_Point{part.x - cell.x, part.y - cell.y}), SDL_Point{part.w, part.h});
    };
    const CellGrid::Span rows = grid.RowsTouched(area);
    if (!solid && !plain) {
        // Mixed alike into every cell it touches (most of what a frame draws: small and
        // see-through).
        for (int row = rows.first; row < rows.end; ++row) {
            const CellGrid::Span cells = grid.Touched(row, area);
            std::uint64_t* signature = signatures.data() + static_cast<std::ptrdiff_t>(row) * grid.columns();
            for (int column = cells.first; column < cells.end; ++column) signature[column] = Mix(signature[column], placed);
        }
        return;
    }
    const CellGrid::Span rowsWithin = grid.RowsWithin(area);
    for (int row = rows.first; row < rows.end; ++row) {
        const CellGrid::Span cells = grid.Touched(row, area);
        const bool rowWithin = row >= rowsWithin.first && row < rowsWithin.end;
        CellGrid::Span within = rowWithin ? grid.Within(row, area) : CellGrid::Span{};
        if (within.first >= within.end) within = {cells.end, cells.end};
        std::uint64_t* signature = signatures.data() + static_cast<std::ptrdiff_t>(row) * grid.columns();
        const std::uint64_t* nothing = empty.data() + static_cast<std::ptrdiff_t>(row) * grid.columns();
        for (int column = cells.first; column < within.first; ++column)
            signature[column] = Mix(signature[column], partly(row, column));
        // What is under something solid that covers the whole cell does not show.
        for (int column = within.first; column < within.end; ++column)
            signature[column] = Mix(solid ? nothing[column] : signature[column], whole);
        for (int column = within.end; column < cells.end; ++column)
            signature[column] = Mix(signature[column], partly(row, column));
    }
}

void ChangedCells::Way::Compare(bool lastKept) {
    changed.assign(signatures.size(), 1);
    if (lastKept && lastGrid.width() == grid.width() && lastGrid.height() == grid.height()) {
        // The cells of the last frame at the same places from the anchor.
        const int movedY = grid.firstIndexY() - lastGrid.firstIndexY();
        for (int row = std::max(0, -movedY); row < std::min(grid.rows(), lastGrid.rows() - movedY); ++row) {
            const int movedX = grid.firstIndexX(row) - lastGrid.firstIndexX(row + movedY);
            const int columns = grid.columns();
            for (int column = std::max(0, -movedX); column < std::min(columns, columns - movedX); ++column) {
                const std::size_t at = static_cast<std::size_t>(row) * columns + column;
                changed[at] = signatures[at] != last[static_cast<std::size_t>(row + movedY) * columns + column + movedX];
            }
        }
    }
    std::swap(last, signatures);
    lastGrid = grid;
}

int ChangedCells::Way::Kept(int row) const {
    int kept = 0;
    for (int column = 0; column < grid.columns(); ++column)
        if (!changed[static_cast<std::size_t>(row) * grid.columns() + column])
            kept += grid.Pixels(row, {column, column + 1}).w;
    return kept;
}

}  // namespace engine
