#include "engine/render/Coverage.h"

#include <algorithm>

namespace engine {

Coverage::Coverage(const std::uint32_t* pixels, int width, int height, int pitch)
    : m_columns((width + kCell - 1) / kCell) {
    const int rows = (height + kCell - 1) / kCell;
    m_cells.resize(static_cast<std::size_t>(m_columns) * rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < m_columns; ++column) {
            bool anyShown = false, anyThrough = false;
            for (int y = row * kCell; y < std::min(height, (row + 1) * kCell); ++y) {
                const std::uint32_t* line = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
                for (int x = column * kCell; x < std::min(width, (column + 1) * kCell); ++x) {
                    const std::uint32_t alpha = line[x] >> 24;
                    anyShown |= alpha != 0;
                    anyThrough |= alpha != 0xFF;
                }
            }
            m_cells[static_cast<std::size_t>(row) * m_columns + column] =
                !anyShown ? Kind::Clear : (anyThrough ? Kind::Mixed : Kind::Solid);
        }
}

}  // namespace engine
