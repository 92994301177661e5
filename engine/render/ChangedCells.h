#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Which parts of a picture a frame changes, on a grid of square cells. Everything a frame
// draws into a cell is summed up in the cell's signature, in order; a cell whose signature is
// the one it had in the last frame shows the same pixels, and need not be drawn again. A scene
// whose camera stands still redraws only what moves.
class ChangedCells {
public:
    static constexpr int kCell = 16;

    // Cells from `left` and `top` up to (not including) `right` and `bottom`.
    struct Cells {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    // A new frame of a picture of this size, nothing drawn yet.
    void Begin(int width, int height);
    // The cells that `area` (pixels) touches, within the picture.
    Cells Of(const SDL_Rect& area) const;
    // Something drawn over `cells`, told by `what`: the same thing drawn the same way has the
    // same value.
    void Add(const Cells& cells, std::uint64_t what);
    // Compares the frame with the last one: a cell has changed when its signature has, or in
    // every cell when the last frame's pixels are not there any more (`lastKept` false).
    void Compare(bool lastKept);

    bool AnyChanged(const Cells& cells) const;
    bool AllChanged(const Cells& cells) const;
    // Counts the cells changed, as something drawn over them must be drawn whole.
    void MarkChanged(const Cells& cells);

    // Calls `unchanged(rectangle)` (pixels, within the picture) for the cells that have not
    // changed, in rows, neighbours joined.
    template <typename Unchanged>
    void ForEachUnchanged(Unchanged&& unchanged) const {
        for (int row = 0; row < m_rows; ++row)
            for (int column = 0; column < m_columns;) {
                if (Changed(column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < m_columns && !Changed(column, row)) ++column;
                unchanged(Pixels({first, row, column, row + 1}));
            }
    }

    // Mixes `value` into a signature.
    static std::uint64_t Mix(std::uint64_t signature, std::uint64_t value);

private:
    std::size_t At(int column, int row) const { return static_cast<std::size_t>(row) * m_columns + column; }
    bool Changed(int column, int row) const { return m_changed[At(column, row)] != 0; }
    SDL_Rect Pixels(const Cells& cells) const;

    int m_width = 0, m_height = 0;
    int m_columns = 0, m_rows = 0;
    std::vector<std::uint64_t> m_signatures;  // this frame's
    std::vector<std::uint64_t> m_last;        // the last frame's
    std::vector<std::uint8_t> m_changed;
};

}  // namespace engine
