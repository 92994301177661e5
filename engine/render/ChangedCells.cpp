#include "engine/render/ChangedCells.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

std::uint64_t Bits(const SDL_Point& p) { return std::bit_cast<std::uint64_t>(p); }

}  // namespace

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
    empty.assign(static_cast<std::size_t>(grid.columns()) * grid.rows(), 0);
    for (int row = 0; row < grid.rows(); ++row)
        for (int column = 0; column < grid.columns(); ++column) {
            // Cut by the picture's edge, a cell shows less of itself; beyond it, nothing.
            const SDL_Rect part = grid.Pixels(row, {column, column + 1});
            empty[static_cast<std::size_t>(row) * grid.columns() + column] =
                Mix(Bits({part.x - anchor.x, part.y - anchor.y}), Bits({part.w, part.h}));
        }
    signatures = empty;
}

void ChangedCells::Way::Draw(const SDL_Rect& area, std::uint64_t what, bool solid, bool plain) {
    const std::uint64_t placed = Mix(what, Bits({area.x - anchor.x, area.y - anchor.y}));
    const std::uint64_t whole = Mix(what, Bits({-1, -1}));  // plain, over a cell's every pixel
    const CellGrid::Span rows = grid.RowsTouched(area), rowsWithin = grid.RowsWithin(area);
    for (int row = rows.first; row < rows.end; ++row) {
        const CellGrid::Span cells = grid.Touched(row, area);
        const CellGrid::Span within =
            row >= rowsWithin.first && row < rowsWithin.end ? grid.Within(row, area) : CellGrid::Span{};
        const std::size_t start = static_cast<std::size_t>(row) * grid.columns();
        for (int column = cells.first; column < cells.end; ++column) {
            const bool inside = column >= within.first && column < within.end;
            std::uint64_t drawn = placed;
            if (plain && inside) {
                drawn = whole;
            } else if (plain) {
                // The part of the cell it covers, from the cell's corner.
                const SDL_Rect cell = grid.Pixels(row, {column, column + 1});
                SDL_Rect part;
                SDL_IntersectRect(&cell, &area, &part);
                drawn = Mix(Mix(what, Bits({part.x - cell.x, part.y - cell.y})), Bits({part.w, part.h}));
            }
            // What is under something solid that covers the whole cell does not show.
            std::uint64_t& signature = signatures[start + column];
            signature = Mix(solid && inside ? empty[start + column] : signature, drawn);
        }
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
