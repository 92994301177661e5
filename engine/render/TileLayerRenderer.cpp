/*
 * Draws a grid of tiles as textured quads, one for each filled cell it goes through. ReadFields
 * loads the look and the grid, stores the numbers through SetTiles and then blanks those the
 * tileset has no room for. Draw picks the image, narrows the grid to the cells in view and asks
 * DrawnTile for each number, which it turns into a piece of the image. GetTile answers empty
 * outside the grid, so the callers need no bounds check of their own.
 */
#include "engine/render/TileLayerRenderer.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/render/Sprites.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TileLayerRenderer::SetTiles(int columns, int rows, std::vector<int> tiles) {
    // Negative sizes are ruled out before the product, where they would turn into huge unsigned
    // numbers; widening columns first keeps the product from overflowing an int. A refused grid
    // leaves the former one in place.
    if (columns < 0 || rows < 0 || tiles.size() != static_cast<std::size_t>(columns) * rows) {
        Engine::Current().logger().Error("tile layer '" + gameObject().name + "': " + std::to_string(tiles.size()) +
                                         " tiles do not fill " + std::to_string(columns) + " x " +
                                         std::to_string(rows) + " cells");
        return;
    }
    m_columns = columns;
    m_rows = rows;
    m_tiles = std::move(tiles);
}

int TileLayerRenderer::GetTile(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) return kEmpty;
    return m_tiles[static_cast<std::size_t>(row) * m_columns + column];
}

int TileLayerRenderer::DrawnTile(int column, int row) const {
    if (row >= m_rows && extendBelow) {
        // A grid of one row repeats that row alone. With 5 rows, row 5 shows row 3, row 6 shows
        // row 4 and row 7 row 3 again. The grid must have a row, or the remainder would divide by
        // zero; Draw sees to that by leaving early when there are no tiles.
        const int repeated = std::min(2, m_rows);
        row = m_rows - repeated + (row - m_rows) % repeated;
    }
    return GetTile(column, row);
}

void TileLayerRenderer::Draw(DrawList& list) const {
    const Texture* texture = material && material->mainTexture ? material->mainTexture.get() : tileset.get();
    if (!texture || tileWidth <= 0 || tileHeight <= 0 || m_tiles.empty()) return;
    // At least 1, since the tile number is divided by it even when the image is narrower than a
    // tile.
    const int perRow = std::max(1, texture->width() / tileWidth);
    const Vec2 tileUv{static_cast<float>(tileWidth) / static_cast<float>(texture->width()),
                      static_cast<float>(tileHeight) / static_cast<float>(texture->height())};
    const Vec2 offset = material ? material->mainTextureOffset : Vec2{};
    const LocalFrame frame = this->frame();

    // Only the cells the camera sees, when the grid is not turned (then all of them, and none
    // below it).
    int firstColumn = 0, lastColumn = m_columns - 1, firstRow = 0, lastRow = m_rows - 1;
    if (frame.xAxis.y == 0 && frame.yAxis.x == 0 && frame.xAxis.x > 0 && frame.yAxis.y > 0) {
        const WorldRect& view = list.view();
        const auto cell = [&](float world, float origin, float axis, float size) {
            // Rounded down rather than toward zero, so that a point just left of the origin falls
            // in cell -1, not 0.
            return static_cast<int>(std::floor((world - origin) / axis / size));
        };
        firstColumn = std::max(firstColumn, cell(view.min.x, frame.origin.x, frame.xAxis.x, cellSize.x));
        lastColumn = std::min(lastColumn, cell(view.max.x, frame.origin.x, frame.xAxis.x, cellSize.x));
        // World y grows upward and rows count downward, hence the turned sign: with cells 1 unit
        // high, y = -2.5 rounds down to -3, which is row 2, spanning -3 to -2.
        firstRow = std::max(firstRow, -cell(view.max.y, frame.origin.y, frame.yAxis.y, cellSize.y) - 1);
        const int lowestSeen = -cell(view.min.y, frame.origin.y, frame.yAxis.y, cellSize.y) - 1;
        // The view alone bounds the rows under an extended grid; DrawnTile maps those past the
        // last one back into it.
        lastRow = extendBelow ? lowestSeen : std::min(lastRow, lowestSeen);
    }
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int tile = DrawnTile(column, row);
            if (tile < 0) continue;
            // With 5 tiles to a row, tile 7 is cut from column 2 of row 1.
            const Vec2 uvMin{static_cast<float>(tile % perRow) * tileUv.x, static_cast<float>(tile / perRow) * tileUv.y};
            const Vec2 min{static_cast<float>(column) * cellSize.x, -static_cast<float>(row + 1) * cellSize.y};
            const auto corners = frame.Quad(min, min + cellSize);
            // A scrolled tile spans one whole repeat starting at the offset, so its image wraps
            // round within its own piece of the texture.
            if (offset == Vec2{})
                list.AddQuad(key(), texture, corners, uvMin, uvMin + tileUv, color);
            else
                list.AddRepeatedQuad(key(), texture, corners, uvMin, uvMin + tileUv, offset, offset + Vec2{1, 1}, color);
        }
}

void TileLayerRenderer::ReadFields(const TemplateFields& fields) {
    Drawable::ReadFields(fields);
    Sprites& sprites = Engine::Current().sprites();
    std::string path;
    fields.Read("tileset", path);
    if (!path.empty()) tileset = sprites.LoadTexture(path);
    fields.Read("tileWidth", tileWidth);
    fields.Read("tileHeight", tileHeight);
    fields.Read("cellSize", cellSize);
    fields.Read("color", color);
    fields.Read("extendBelow", extendBelow);
    sprites.ReadMaterial(fields, "material", material);
    int columns = 0, rows = 0;
    std::vector<int> tiles;
    fields.Read("columns", columns);
    fields.Read("rows", rows);
    fields.Read("tiles", tiles);
    // Without a list of tiles, the grid set before stays as it is.
    if (!fields.Has("tiles")) return;
    SetTiles(columns, rows, std::move(tiles));
    // Needs the tileset and the tile size, which are read above.
    LeaveOutTilesBeyondTileset(path);
}

void TileLayerRenderer::LeaveOutTilesBeyondTileset(const std::string& path) {
    if (!tileset || m_tiles.empty()) return;
    const std::string layer = "tile layer '" + gameObject().name + "': ";
    if (tileWidth <= 0 || tileHeight <= 0) {
        Engine::Current().logger().Error(layer + "tiles of " + std::to_string(tileWidth) + " x " +
                                         std::to_string(tileHeight) + " pixels cannot be cut from a tileset");
        // The grid keeps its size, so that columns, rows and the count of tiles still agree.
        m_tiles.assign(m_tiles.size(), -1);
        return;
    }
    // Strips too narrow for a whole tile do not count: 100 x 64 pixels cut by 32 x 32 give 3 x 2 =
    // 6 tiles, numbered 0 to 5.
    const int count = (tileset->width() / tileWidth) * (tileset->height() / tileHeight);
    const auto beyond = std::ranges::find_if(m_tiles, [&](int tile) { return tile >= count; });
    if (beyond == m_tiles.end()) return;
    // Names just the first such tile, and must come before the replacing, which overwrites the
    // number the iterator points at.
    Engine::Current().logger().Error(layer + "tile " + std::to_string(*beyond) + " does not fit the tileset \"" + path +
                                     "\", which holds " + std::to_string(count) + " tiles; such cells are left empty");
    std::ranges::replace_if(m_tiles, [&](int tile) { return tile >= count; }, -1);
}

}  // namespace engine
