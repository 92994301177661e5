#pragma once

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

// Square cells over a picture, in rows. The rows lie a whole number of cells from an anchor's
// height, and the cells of each row a whole number from a place across of its own: where the
// world's origin is drawn, so that cells move with what the camera shows, or the picture's
// left side, so that they stay with what stays on the screen. The cells at the picture's edges
// are cut by it; each stands for its part within the picture.
class CellGrid {
public:
    // Divides the world's unit at the window sizes a phone's shape gives (60, 80 and 120
    // pixels a unit at 960, 1280 and 1920 pixels high), so that tiles cover whole cells.
    static constexpr int kCell = 20;

    // A run of rows, or of the cells of a row: from `first` up to (not including) `end`.
    struct Span {
        int first = 0, end = 0;
    };

    // Rows from `anchor.y`, and the cells of each from `anchor.x`.
    void Reset(int width, int height, SDL_Point anchor) {
        m_width = width;
        m_height = height;
        m_firstY = Start(anchor.y);
        m_firstIndexY = (m_firstY - anchor.y) / kCell;
        m_rows = (height - m_firstY + kCell - 1) / kCell;
        m_columns = (width + 2 * kCell - 2) / kCell;
        m_firstX.assign(static_cast<std::size_t>(m_rows), 0);
        m_firstIndexX.assign(static_cast<std::size_t>(m_rows), 0);
        for (int row = 0; row < m_rows; ++row) AnchorRow(row, anchor.x);
    }
    // The cells of `row` from `anchorX` across.
    void AnchorRow(int row, int anchorX) {
        m_firstX[static_cast<std::size_t>(row)] = Start(anchorX);
        m_firstIndexX[static_cast<std::size_t>(row)] = (Start(anchorX) - anchorX) / kCell;
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    int rows() const { return m_rows; }
    // The most cells a row may have; the cells of a row are numbered from 0 up to this.
    int columns() const { return m_columns; }
    // Where the first row and the first cell of a row lie, counted in cells from their anchors.
    int firstIndexY() const { return m_firstIndexY; }
    int firstIndexX(int row) const { return m_firstIndexX[static_cast<std::size_t>(row)]; }

    // The rows that `area` (pixels) touches within the picture, and the cells of a row it
    // touches.
    Span RowsTouched(const SDL_Rect& area) const {
        const int top = std::max(0, area.y), bottom = std::min(m_height, area.y + area.h);
        if (top >= bottom || std::max(0, area.x) >= std::min(m_width, area.x + area.w)) return {};
        return {Row(top), Row(bottom - 1) + 1};
    }
    Span Touched(int row, const SDL_Rect& area) const {
        const int left = std::max(0, area.x), right = std::min(m_width, area.x + area.w);
        if (left >= right) return {};
        return {Column(row, left), Column(row, right - 1) + 1};
    }
    // The rows, and the cells of a row, whose parts within the picture lie wholly within `area`.
    Span RowsWithin(const SDL_Rect& area) const {
        const int bottom = area.y + area.h;
        return Ordered({area.y <= 0 ? 0 : Row(area.y + kCell - 1), bottom >= m_height ? m_rows : Row(bottom)});
    }
    Span Within(int row, const SDL_Rect& area) const {
        const int right = area.x + area.w;
        return Ordered({area.x <= 0 ? 0 : Column(row, area.x + kCell - 1),
                        right >= m_width ? ColumnsOf(row) : Column(row, right)});
    }

    // The pixels of cells of a row within the picture (empty beyond the row's last cell).
    SDL_Rect Pixels(int row, Span cells) const {
        const int firstX = m_firstX[static_cast<std::size_t>(row)];
        const int x = std::max(0, firstX + cells.first * kCell), y = std::max(0, m_firstY + row * kCell);
        const int right = std::min(m_width, firstX + cells.end * kCell);
        return {x, y, std::max(0, right - x), std::min(m_height, m_firstY + (row + 1) * kCell) - y};
    }

private:
    // The number of cells `row` has, cut ones included.
    int ColumnsOf(int row) const { return (m_width - m_firstX[static_cast<std::size_t>(row)] + kCell - 1) / kCell; }
    // The last side of a cell at or before the picture's first pixel, for cells from `anchor`.
    static int Start(int anchor) {
        const int past = (anchor % kCell + kCell) % kCell;
        return past == 0 ? 0 : past - kCell;
    }
    static Span Ordered(Span span) { return span.first < span.end ? span : Span{}; }
    // The row and the cell of a pixel within the picture.
    int Row(int y) const { return (y - m_firstY) / kCell; }
    int Column(int row, int x) const { return (x - m_firstX[static_cast<std::size_t>(row)]) / kCell; }

    int m_width = 0, m_height = 0;
    int m_firstY = 0, m_firstIndexY = 0;
    int m_rows = 0, m_columns = 0;
    std::vector<int> m_firstX, m_firstIndexX;  // per row
};

}  // namespace engine
