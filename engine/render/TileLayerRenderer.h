#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A grid of tiles cut from one tileset image. The tileset is cut into tileWidth x tileHeight
// pixel tiles numbered from 0, left to right and then top to bottom. The grid hangs from the
// transform: cell (0, 0) is the top-left one, columns go right and rows go down, each cell
// cellSize world units; -1 is an empty cell.
//
// Its material may be replaced (a room takes the look of its episode): the material's image,
// when it has one, is cut in place of the tileset, and its offset scrolls each tile's image
// within the tile.
//
// With extendBelow, the grid's two bottom rows repeat downward as far as the camera sees (the
// earth a room is cut from goes on under it, for a view that shows below the room).
class TileLayerRenderer final : public Drawable {
public:
    static constexpr int kEmpty = -1;

    std::shared_ptr<const Texture> tileset;
    int tileWidth = 0;  // pixels
    int tileHeight = 0;
    Vec2 cellSize{1, 1};  // world units
    Color color;
    std::shared_ptr<Material> material;
    bool extendBelow = false;

    void SetTiles(int columns, int rows, std::vector<int> tiles);  // row by row, from the top
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int GetTile(int column, int row) const;

    void Draw(DrawList& list) const override;
    // Fields: "tileset" (resource path), "tileWidth", "tileHeight", "cellSize", "color",
    // "material" (resource path), "columns", "rows", "tiles" (columns x rows numbers),
    // "extendBelow", and the sorting fields.
    void ReadFields(const TemplateFields& fields) override;

private:
    // The tile drawn in a cell of the grid or, with extendBelow, under it.
    int DrawnTile(int column, int row) const;
    // Cells whose tile the tileset image (at `path`) has no room for are reported and emptied.
    void LeaveOutTilesBeyondTileset(const std::string& path);

    int m_columns = 0;
    int m_rows = 0;
    std::vector<int> m_tiles;
};

}  // namespace engine
