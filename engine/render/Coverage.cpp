#include "engine/render/Coverage.h"

#include <algorithm>

namespace engine {

Coverage::Coverage(const std::uint32_t* pixels, int width, int height, int pitch)
    : m_columns((width + kCell - 1) / kCell) {
    const int rows = (height + kCell - 1) / kCell;
    m_cells.reserve(static_cast<std::size_t>(m_columns) * rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < m_columns; ++column) {
            // The cell's pixels or'ed together (is any alpha above none?) and and'ed together
            // (are all alphas whole?).
            std::uint32_t any = 0, all = ~std::uint32_t{0};
            const int left = column * kCell, right = std::min(width, left + kCell);
            for (int y = row * kCell; y < std::min(height, (row + 1) * kCell); ++y) {
                const std::uint32_t* line = pixels + static_cast<std::ptrdiff_t>(y) * pitch + left;
                const auto across = [&](int count) {
                    for (int x = 0; x < count; ++x) {
                        any |= line[x];
                        all &= line[x];
                    }
                };
                // A whole cell's width is a constant count, which the compiler does in parallel.
                right - left == kCell ? across(kCell) : across(right - left);
            }
            m_cells.push_back(any >> 24 == 0 ? Kind::Clear : (all >> 24 == 0xFF ? Kind::Solid : Kind::Mixed));
        }
}

}  // namespace engine
