// Tile layers: cells cut from a tileset, a replaceable material, and the material's texture
// offset scrolling each tile's image.

#include "tests/engine/render/RenderTest.h"

#include "engine/content/Instantiate.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TileLayerRenderer.h"

namespace {

using engine::TileLayerRenderer;
using engine::Vec2;

class TileLayerRendererTest : public RenderTest {
protected:
    void SetUp() override {
        // Two 10 x 10 tiles side by side: red, then green; and a material with a plain image.
        WriteContent("Sprites/tiles.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
            <rect width="10" height="10" fill="#ff0000"/><rect x="10" width="10" height="10" fill="#00ff00"/></svg>)");
        WriteContent("Sprites/stone.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
            <rect width="20" height="10" fill="#808080"/></svg>)");
        WriteContent("Materials/Stone.json", R"({"texture": "Sprites/stone", "offset": [0, 0]})");
        WriteContent("Prefabs/Ground.json", R"({"name": "Ground", "components": [{"type": "TileLayerRenderer",
            "tileset": "Sprites/tiles", "tileWidth": 10, "tileHeight": 10, "cellSize": [1, 1],
            "columns": 3, "rows": 2, "tiles": [0, 1, -1,
                                               1, 0, 0]}]})");
    }
    TileLayerRenderer& Ground() {
        const auto source = engine().content().LoadTemplate("Prefabs/Ground");
        return *engine::Instantiate(*source)->GetComponent<TileLayerRenderer>();
    }
    // The texture rectangle of each quad drawn in the last frame, by its bottom-left corner.
    struct Quad {
        Vec2 bottomLeft, uvMin, uvMax;
    };
    std::vector<Quad> DrawnQuads() {
        const auto& v = engine().renderer().frame().vertices();
        std::vector<Quad> quads;
        for (std::size_t i = 0; i + 3 < v.size(); i += 4)
            quads.push_back({v[i].position, {v[i].uv.x, v[i + 2].uv.y}, {v[i + 2].uv.x, v[i].uv.y}});
        return quads;
    }
};

TEST_F(TileLayerRendererTest, CellsHangDownFromTheTransformAndCutTheTileset) {
    CreateCamera({1.5f, -1, -10});
    TileLayerRenderer& ground = Ground();
    ASSERT_EQ(ground.columns(), 3);
    EXPECT_EQ(ground.GetTile(2, 0), TileLayerRenderer::kEmpty);
    EXPECT_EQ(ground.GetTile(0, 1), 1);
    RunFrame();
    const auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 5u);  // one cell is empty
    EXPECT_EQ(quads[0].bottomLeft, (Vec2{0, -1}));
    EXPECT_EQ(quads[0].uvMin, (Vec2{0, 0}));
    EXPECT_EQ(quads[1].uvMin, (Vec2{0.5f, 0}));
    EXPECT_EQ(quads[2].bottomLeft, (Vec2{0, -2}));
    // Seen through the software renderer (128 pixels a unit): red, green, then the empty
    // cell's background.
    EXPECT_EQ(PixelAt(232, 576), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(360, 576), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(488, 576), 0xFF0000FFu);
}

TEST_F(TileLayerRendererTest, MaterialReplacesTheImageAndItsOffsetScrollsEachTile) {
    CreateCamera({1.5f, -1, -10});
    TileLayerRenderer& ground = Ground();
    ground.material = engine().sprites().CopyMaterial("Materials/Stone");
    ASSERT_TRUE(ground.material);
    EXPECT_EQ(ground.material->name, "Stone");
    ground.material->mainTextureOffset = {0.25f, 0};
    RunFrame();

    const auto* stone = engine().sprites().LoadTexture("Sprites/stone").get();
    for (const auto& item : engine().renderer().frame().items()) EXPECT_EQ(item.texture, stone);
    // Each tile is cut where the image wraps: the last three quarters of it, then the first.
    const auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 10u);
    EXPECT_EQ(quads[0].bottomLeft, (Vec2{0, -1}));
    EXPECT_FLOAT_EQ(quads[0].uvMin.x, 0.125f);
    EXPECT_FLOAT_EQ(quads[0].uvMax.x, 0.5f);
    EXPECT_FLOAT_EQ(quads[1].bottomLeft.x, 0.75f);
    EXPECT_FLOAT_EQ(quads[1].uvMin.x, 0);
    EXPECT_FLOAT_EQ(quads[1].uvMax.x, 0.125f);
    // The second tile of the row is the tileset's second image, scrolled the same way.
    EXPECT_FLOAT_EQ(quads[2].uvMin.x, 0.625f);

    // A whole turn shows the tiles as they were.
    ground.material->mainTextureOffset = {1, 0};
    RunFrame();
    EXPECT_EQ(DrawnQuads().size(), 5u);
}

TEST_F(TileLayerRendererTest, OnlyCellsInViewAreDrawn) {
    // 10 units tall, 5.625 wide: a 40 x 40 grid centred on the camera shows 6 x 10 of its cells
    // (and the ones cut by the edges).
    CreateCamera({20, -20, -10});
    TileLayerRenderer& ground = Ground();
    ground.SetTiles(40, 40, std::vector<int>(1600, 0));
    RunFrame();
    const auto drawn = DrawnQuads().size();
    EXPECT_GE(drawn, 6u * 10u);
    EXPECT_LE(drawn, 7u * 11u);
}

TEST_F(TileLayerRendererTest, ExtendedBelowItsTwoBottomRowsRepeatDownAsFarAsTheCameraSees) {
    // The camera shows the grid's rows (y 0 to -2) and 3 units below them, to y -5.
    CreateCamera({1.5f, 0, -10}, 5);
    TileLayerRenderer& ground = Ground();
    ground.SetTiles(3, 2, {0, 1, -1, 1, 0, 0});
    RunFrame();
    EXPECT_EQ(DrawnQuads().size(), 5u);  // not extended: the grid alone
    ground.extendBelow = true;
    RunFrame();
    const auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 5u + 2 + 3 + 2);  // rows 2, 3 and 4 repeat rows 0, 1 and 0
    EXPECT_EQ(quads[5].bottomLeft, (Vec2{0, -3}));
    EXPECT_EQ(quads[5].uvMin, quads[0].uvMin);
    EXPECT_EQ(quads[7].bottomLeft, (Vec2{0, -4}));
    EXPECT_EQ(quads[7].uvMin, quads[2].uvMin);
    EXPECT_EQ(quads[10].bottomLeft, (Vec2{0, -5}));
}

TEST_F(TileLayerRendererTest, TilesThatDoNotFillTheGridAreReported) {
    TileLayerRenderer& ground = Ground();
    ground.SetTiles(2, 2, {0, 1, 0});
    EXPECT_TRUE(log().Contains("3 tiles do not fill 2 x 2 cells"));
    EXPECT_EQ(ground.columns(), 3);  // kept as it was
}

TEST_F(TileLayerRendererTest, TilesTheTilesetCannotHoldAreReportedAndLeftEmpty) {
    struct Case {
        const char* fields;
        std::vector<int> tiles;  // as the layer keeps them
        const char* report;
    };
    const Case cases[] = {
        {R"("tileWidth": 10, "tileHeight": 10, "tiles": [0, 1, 2, 2147483647])", {0, 1, -1, -1},
         "tile layer 'Ground': tile 2 does not fit the tileset \"Sprites/tiles\", which holds 2 tiles; such cells are "
         "left empty"},
        {R"("tileWidth": 0, "tileHeight": 10, "tiles": [0, 1, 0, 1])", {-1, -1, -1, -1},
         "tile layer 'Ground': tiles of 0 x 10 pixels cannot be cut from a tileset"},
    };
    for (const Case& c : cases) {
        const std::string path = "Prefabs/Odd" + std::to_string(&c - cases);
        WriteContent(path + ".json", std::string(R"({"name": "Ground", "components": [{"type": "TileLayerRenderer",
            "tileset": "Sprites/tiles", "columns": 2, "rows": 2, )") + c.fields + "}]}");
        const auto source = engine().content().LoadTemplate(path);
        const TileLayerRenderer& layer = *engine::Instantiate(*source)->GetComponent<TileLayerRenderer>();
        EXPECT_TRUE(log().Contains(c.report)) << c.fields;
        std::vector<int> kept;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) kept.push_back(layer.GetTile(column, row));
        EXPECT_EQ(kept, c.tiles) << c.fields;
    }
    RunFrame();  // and the frame draws
}

}  // namespace
