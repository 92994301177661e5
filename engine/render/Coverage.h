#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// Which parts of an image show nothing, which hide what is under them and which are in
// between, on a grid of square cells. SDL's software renderer blends every pixel of an image
// it is asked to blend, the transparent ones too, and copies an opaque one several times
// faster: an image drawn one pixel to one is drawn part by part instead, its clear parts left
// out and its solid parts copied, which leaves the picture exactly as blending it whole would.
class Coverage {
public:
    enum class Kind : std::uint8_t { Clear, Solid, Mixed };

    Coverage() = default;
    // `pixels`: width x height values 0xAARRGGBB, `pitch` pixels from one row to the next.
    Coverage(const std::uint32_t* pixels, int width, int height, int pitch);

    // No pixel lets anything through.
    bool solid() const { return std::ranges::all_of(m_cells, [](Kind kind) { return kind == Kind::Solid; }); }

    // Calls `part(rectangle, kind)` for the pieces of `area` (pixels of the image) that are
    // solid or mixed, in rows of cells, neighbours of one kind joined.
    template <typename Part>
    void Split(const SDL_Rect& area, Part&& part) const {
        const int right = area.x + area.w, bottom = area.y + area.h;
        for (int y = area.y; y < bottom;) {
            const int row = y / kCell;
            const int rowEnd = std::min(bottom, (row + 1) * kCell);
            for (int x = area.x; x < right;) {
                const Kind kind = At(x / kCell, row);
                int end = std::min(right, (x / kCell + 1) * kCell);
                while (end < right && At(end / kCell, row) == kind) end = std::min(right, end + kCell);
                if (kind != Kind::Clear) part(SDL_Rect{x, y, end - x, rowEnd - y}, kind);
                x = end;
            }
            y = rowEnd;
        }
    }

private:
    static constexpr int kCell = 16;

    Kind At(int column, int row) const { return m_cells[static_cast<std::size_t>(row) * m_columns + column]; }

    int m_columns = 0;
    std::vector<Kind> m_cells;
};

}  // namespace engine
