#pragma once

#include "engine/render/CellGrid.h"

#include <SDL.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

// Which parts of a picture a frame changes, on a grid of cells. Everything a frame draws into
// a cell is summed up in the cell's signature, in order; a cell whose signature is the one it
// had in the last frame shows the same pixels, and need not be drawn again. The place of what
// is drawn counts from an anchor, and the cell keeps its pixels moved as far as that anchor
// has: the rows count from where the world's origin is drawn, and each row's cells either from
// it too or from the picture's left side, whichever keeps more of the row. So a view that
// scrolls keeps the world it shows in one row and what stays on the screen in another.
class ChangedCells {
public:
    // A new frame of a picture of this size, the world's origin drawn at `anchor`; nothing
    // drawn yet.
    void Begin(int width, int height, SDL_Point anchor);
    // Something drawn over `area` (pixels), told by `what` without its place: the same thing
    // drawn the same way has the same value.
    void Add(const SDL_Rect& area, std::uint64_t what);
    // The same for something solid: the cells it covers wholly show nothing drawn before.
    void Cover(const SDL_Rect& area, std::uint64_t what);
    // One colour over `area`, solid or not: what it shows of a cell is the same wherever it lies.
    void Fill(const SDL_Rect& area, std::uint64_t what, bool solid);
    // Compares the frame with the last one, each row in the way that keeps more of it: a cell
    // has changed when its signature has, or in every cell when the last frame's pixels are not
    // there any more (`lastKept` false).
    void Compare(bool lastKept);

    // The cells as compared.
    const CellGrid& grid() const { return m_grid; }
    bool AnyChanged(const SDL_Rect& area) const;
    bool AllChanged(const SDL_Rect& area) const;
    // Counts the cells `area` touches changed, as something drawn over them must be drawn whole.
    void MarkChanged(const SDL_Rect& area);

    // Calls `unchanged(rectangle, withWorld)` for the cells that have not changed (pixels
    // within the picture), in rows from the top, neighbours joined; `withWorld` when the row's
    // pixels move with the world's origin, rather than only up or down with it.
    template <typename Unchanged>
    void ForEachUnchanged(Unchanged&& unchanged) const {
        for (int row = 0; row < m_grid.rows(); ++row)
            for (int column = 0; column < m_grid.columns();) {
                if (m_changed[At(column, row)]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < m_grid.columns() && !m_changed[At(column, row)]) ++column;
                const SDL_Rect part = m_grid.Pixels(row, {first, column});
                if (part.w > 0) unchanged(part, m_withWorld[static_cast<std::size_t>(row)] != 0);
            }
    }

    // Mixes `value` into a signature.
    static std::uint64_t Mix(std::uint64_t signature, std::uint64_t value);
    static std::uint64_t Mix(std::uint64_t signature, const SDL_Point& value) {
        return Mix(signature, std::bit_cast<std::uint64_t>(value));
    }

private:
    // The cells of every row from one anchor, and what was drawn into them.
    struct Way {
        SDL_Point anchor{};
        CellGrid grid, lastGrid;
        std::vector<std::uint64_t> empty;       // each cell's signature with nothing drawn: its part in the picture
        std::vector<std::uint64_t> signatures;  // this frame's
        std::vector<std::uint64_t> last;        // the last frame's
        std::vector<std::uint8_t> changed;

        void Begin(int width, int height, SDL_Point from);
        // Something drawn over `area`, which hides the cells it covers wholly when `solid`, and
        // shows the same in each cell it covers alike when `plain`.
        void Draw(const SDL_Rect& area, std::uint64_t what, bool solid, bool plain);
        void Compare(bool lastKept);
        // The pixels of a row whose cells have not changed.
        int Kept(int row) const;
    };

    std::size_t At(int column, int row) const { return static_cast<std::size_t>(row) * m_grid.columns() + column; }
    template <typename Visit>
    void ForEachCell(const SDL_Rect& area, Visit&& visit) const {
        const CellGrid::Span rows = m_grid.RowsTouched(area);
        for (int row = rows.first; row < rows.end; ++row) {
            const CellGrid::Span cells = m_grid.Touched(row, area);
            for (int column = cells.first; column < cells.end; ++column)
                if (!visit(At(column, row))) return;
        }
    }

    std::array<Way, 2> m_ways;  // from the world's origin; from the picture's left side
    CellGrid m_grid;
    std::vector<std::uint8_t> m_changed;
    std::vector<std::uint8_t> m_withWorld;  // per row: which way it was compared
};

}  // namespace engine
