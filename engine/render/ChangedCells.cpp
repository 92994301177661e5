#include "engine/render/ChangedCells.h"

#include <algorithm>

namespace engine {

void ChangedCells::Begin(int width, int height) {
    if (width != m_width || height != m_height) {
        m_width = width;
        m_height = height;
        m_columns = (width + kCell - 1) / kCell;
        m_rows = (height + kCell - 1) / kCell;
        m_last.clear();
    }
    m_signatures.assign(static_cast<std::size_t>(m_columns) * m_rows, 0);
}

ChangedCells::Cells ChangedCells::Of(const SDL_Rect& area) const {
    const int right = std::min(m_width, area.x + area.w), bottom = std::min(m_height, area.y + area.h);
    const int x = std::max(0, area.x), y = std::max(0, area.y);
    if (x >= right || y >= bottom) return {};
    return {x / kCell, y / kCell, (right + kCell - 1) / kCell, (bottom + kCell - 1) / kCell};
}

void ChangedCells::Add(const Cells& cells, std::uint64_t what) {
    for (int row = cells.top; row < cells.bottom; ++row)
        for (int column = cells.left; column < cells.right; ++column)
            m_signatures[At(column, row)] = Mix(m_signatures[At(column, row)], what);
}

void ChangedCells::Compare(bool lastKept) {
    const bool comparable = lastKept && m_last.size() == m_signatures.size();
    m_changed.resize(m_signatures.size());
    for (std::size_t i = 0; i < m_signatures.size(); ++i) m_changed[i] = !comparable || m_signatures[i] != m_last[i];
    std::swap(m_last, m_signatures);
}

bool ChangedCells::AnyChanged(const Cells& cells) const {
    for (int row = cells.top; row < cells.bottom; ++row)
        for (int column = cells.left; column < cells.right; ++column)
            if (Changed(column, row)) return true;
    return false;
}

bool ChangedCells::AllChanged(const Cells& cells) const {
    for (int row = cells.top; row < cells.bottom; ++row)
        for (int column = cells.left; column < cells.right; ++column)
            if (!Changed(column, row)) return false;
    return true;
}

void ChangedCells::MarkChanged(const Cells& cells) {
    for (int row = cells.top; row < cells.bottom; ++row)
        std::fill(m_changed.begin() + static_cast<std::ptrdiff_t>(At(cells.left, row)),
                  m_changed.begin() + static_cast<std::ptrdiff_t>(At(cells.right, row)), 1);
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

SDL_Rect ChangedCells::Pixels(const Cells& cells) const {
    const int x = cells.left * kCell, y = cells.top * kCell;
    return {x, y, std::min(m_width, cells.right * kCell) - x, std::min(m_height, cells.bottom * kCell) - y};
}

}  // namespace engine
