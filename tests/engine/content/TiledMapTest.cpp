// Rooms drawn in Tiled: a .tmj map builds like a template, its layers as objects, its solid
// and one-way tiles as colliders and its objects as placed templates.

#include "tests/EngineTest.h"

#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TileLayerRenderer.h"

#include <gmock/gmock.h>
#include <functional>
#include <nlohmann/json.hpp>

using engine::GameObject;
using engine::Vec2;
using nlohmann::json;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class TiledMapFile : public EngineTest {
protected:
    // A tileset of two 32-pixel tiles, 0 solid and 1 one-way, a "Crate" template, and an
    // object template for it.
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Settings/Physics.json", R"({"layers": ["Default", "Ground"]})");
        WriteContent("Sprites/Tiles/Sheet.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect width="64" height="32" fill="#888"/></svg>)");
        WriteContent("Sprites/Tiles/Sheet.tsj", R"({"type": "tileset", "image": "Sheet.svg", "tilewidth": 32,
            "tileheight": 32, "tilecount": 2, "columns": 2, "tiles": [
            {"id": 0, "properties": [{"name": "solid", "type": "bool", "value": true}]},
            {"id": 1, "properties": [{"name": "oneway", "type": "bool", "value": true}]}]})");
        WriteContent("Prefabs/Crate.json", R"({"name": "Crate", "components": [{"type": "BoxCollider2D"}]})");
        WriteContent("Tiled/Crate.tj", R"({"type": "template", "object": {"name": "Templated", "class": "Crate",
            "point": true, "properties": [{"name": "BoxCollider2D.isTrigger", "type": "bool", "value": true},
            {"name": "tag", "type": "string", "value": "Loot"}]}})");
    }

    // A map of 4 x 3 tiles:   . . . .   the left two of the middle row one-way,
    //                         ~ ~ . #   the rest of the floor solid.
    //                         # # # #
    static json Map() {
        return {{"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false}, {"width", 4}, {"height", 3},
                {"tilewidth", 32}, {"tileheight", 32},
                {"tilesets", {{{"firstgid", 1}, {"source", "../../Sprites/Tiles/Sheet.tsj"}}}},
                {"layers",
                 {{{"type", "group"}, {"name", "Terrain"}, {"layers",
                   {{{"type", "tilelayer"}, {"name", "Near"}, {"width", 4}, {"height", 3},
                     {"properties", {{{"name", "layer"}, {"type", "string"}, {"value", "Ground"}}}},
                     {"data", {0, 0, 0, 0, 2, 2, 0, 1, 1, 1, 1, 1}}}}}},
                  {{"type", "objectgroup"}, {"name", "Things"}, {"objects",
                   {{{"id", 1}, {"name", "Box"}, {"class", "Crate"}, {"x", 48}, {"y", 32}, {"properties",
                     {{{"name", "BoxCollider2D.isTrigger"}, {"type", "bool"}, {"value", true}}}}},
                    {{"id", 2}, {"template", "../../Tiled/Crate.tj"}, {"x", 16}, {"y", 16}, {"properties",
                     {{{"name", "BoxCollider2D.isTrigger"}, {"type", "bool"}, {"value", false}}}}},
                    {{"id", 3}, {"name", "Spot"}, {"point", true}, {"x", 16}, {"y", 80}, {"visible", false}}}}}}}};
    }

    GameObject* Build(std::string_view text) {
        WriteContent("Prefabs/Stage/Room_1.tmj", text);
        const auto room = engine().content().LoadTemplate("Prefabs/Stage/Room_1");
        return room ? engine::Instantiate(*room) : nullptr;
    }
    // Where a small body dropped at x comes to rest.
    float RestingHeight(float x) {
        GameObject& body = Create("Dropped");
        body.transform.localPosition = {x, 4, 0};
        body.AddComponent<engine::Rigidbody2D>().SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        body.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 0.2f});
        for (int i = 0; i < 150; ++i) engine().RunFrame(0.02);
        const float y = body.transform.position().y;
        world().Destroy(body);
        RunFrame();
        return y;
    }
    static GameObject& At(GameObject& root, std::string_view path) { return root.transform.Find(path)->gameObject(); }
};

TEST_F(TiledMapFile, LayersBecomeObjectsAndTilesBecomeGround) {
    GameObject* room = Build(Map().dump());
    ASSERT_NE(room, nullptr);
    EXPECT_THAT(log().captured(), IsEmpty());
    EXPECT_EQ(room->name, "Room_1");

    GameObject& near = At(*room, "Terrain/Near");
    EXPECT_EQ(near.transform.position(), (engine::Vec3{0, 3, 0}));  // the grid hangs from the map's top
    const auto* tiles = near.GetComponent<engine::TileLayerRenderer>();
    ASSERT_NE(tiles, nullptr);
    EXPECT_NE(tiles->tileset, nullptr);
    EXPECT_EQ(tiles->tileWidth, 32);
    EXPECT_EQ(tiles->cellSize, (Vec2{1, 1}));
    EXPECT_EQ(tiles->columns(), 4);
    EXPECT_EQ(tiles->rows(), 3);
    EXPECT_EQ(tiles->GetTile(0, 0), engine::TileLayerRenderer::kEmpty);
    EXPECT_EQ(tiles->GetTile(0, 1), 1);
    EXPECT_EQ(tiles->GetTile(3, 1), 0);

    // The solid tiles: one loop around their outline, no corner on a straight run.
    GameObject& ground = At(near, "Ground");
    EXPECT_EQ(ground.tag, "Ground");
    EXPECT_EQ(ground.layer, 1);  // the tile layer's physics layer
    const auto* outline = ground.GetComponent<engine::EdgeCollider2D>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->loop());
    EXPECT_THAT(outline->points(),
                UnorderedElementsAre(Vec2{0, -3}, Vec2{4, -3}, Vec2{4, -1}, Vec2{3, -1}, Vec2{3, -2}, Vec2{0, -2}));
    GameObject& bridge = At(near, "OneWayBridge");
    EXPECT_EQ(bridge.tag, "OneWayBridge");
    EXPECT_THAT(bridge.GetComponent<engine::EdgeCollider2D>()->points(), ElementsAre(Vec2{2, -1}, Vec2{0, -1}));
    // And they hold: on the step, on the floor, on the one-way tiles.
    EXPECT_NEAR(RestingHeight(3.5f), 2.1f, 0.03f);
    EXPECT_NEAR(RestingHeight(2.5f), 1.1f, 0.03f);
    EXPECT_NEAR(RestingHeight(1.5f), 2.1f, 0.03f);

    // Objects: placed templates with their properties, from pixels (y down) to units (y up).
    GameObject& box = At(*room, "Things/Box");
    EXPECT_EQ(box.transform.position(), (engine::Vec3{1.5f, 2, 0}));
    EXPECT_TRUE(box.GetComponent<engine::BoxCollider2D>()->isTrigger());
    GameObject& templated = At(*room, "Things/Templated");  // the object template's name, class and tag
    EXPECT_EQ(templated.transform.position(), (engine::Vec3{0.5f, 2.5f, 0}));
    EXPECT_EQ(templated.tag, "Loot");
    EXPECT_FALSE(templated.GetComponent<engine::BoxCollider2D>()->isTrigger());  // overridden where placed
    GameObject& spot = At(*room, "Things/Spot");  // no class: a plain point
    EXPECT_EQ(spot.transform.position(), (engine::Vec3{0.5f, 0.5f, 0}));
    EXPECT_FALSE(spot.activeSelf());
    EXPECT_TRUE(spot.components().empty());
}

TEST_F(TiledMapFile, MistakesNameTheMapAndTheProblem) {
    struct Case {
        std::function<void(json&)> spoil;
        const char* problem;
    };
    const Case cases[] = {
        {[](json& m) { m = nullptr; }, "not a JSON object"},
        {[](json& m) { m["tilesets"][0]["source"] = "Missing.tsj"; }, "unknown tileset"},
        {[](json& m) { m["layers"][0]["layers"][0]["data"][0] = 9; }, "tile 9 belongs to no tileset"},
        {[](json& m) { m["layers"][0]["layers"][0]["data"] = "eJxjYGBgAAAABAAB"; }, "save tile layers as CSV"},
        {[](json& m) { m["layers"][0]["layers"][0]["data"].erase(0); }, "11 tiles do not fill 4 x 3 cells"},
        {[](json& m) { m["layers"][1]["objects"][0]["class"] = "Nowhere"; }, "no template \"Nowhere\""},
        {[](json& m) { m["layers"][1]["objects"][1]["template"] = "Gone.tj"; }, "unknown object template"},
        {[](json& m) { m["layers"][1]["objects"][2]["properties"] = {{{"name", "Crate.x"}, {"value", 1}}}; },
         "sets component fields but places no template"},
        {[](json& m) { m["layers"][1]["properties"] = {{{"name", "colour"}, {"value", "red"}}}; },
         "property 'colour' is none of"},
        {[](json& m) { m.erase("height"); }, "not a Tiled map"},
        // Numbers no field can hold are refused, never cast.
        {[](json& m) { m["layers"][0]["layers"][0]["data"][0] = 1e63; }, "a tile must be a whole number that fits, not 1e+63"},
        {[](json& m) { m["height"] = 4294967296.0; }, "the map's height must be a whole number that fits, not 4294967296.0"},
        {[](json& m) { m["tilewidth"] = 1e300; }, "tilewidth must be a number that fits, not 1e+300"},
        {[](json& m) { m["layers"][1]["objects"][0]["x"] = -1e40; }, "an object's x must be a number that fits, not -1e+40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        TearDown();
        json map = Map();
        c.spoil(map);
        Build(map.is_null() ? "{ not json" : map.dump());
        EXPECT_THAT(log().captured(), ElementsAre(AllOf(HasSubstr("Room_1.tmj"), HasSubstr(c.problem))));
    }
}
