// Rooms drawn in Tiled: a .tmj map builds like a template, its layers as objects, its solid
// and one-way tiles as colliders and its objects as placed templates, each standing where
// Tiled shows it; what the game cannot carry is refused, never dropped.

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
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Checks how a Tiled map turns into game objects by loading maps written as text and comparing the
// built tree, the log and the physics against expected values. SetUp writes the shared tileset and
// Crate files, Map() returns a fresh valid map, and the tests use it as it is or change parts of
// it before Build writes and loads it. One tile is 32 pixels and one game unit, so a pixel y in
// this map, 3 tiles high, becomes 3 - y / 32. RestingHeight runs the engine to prove that
// colliders hold a body, and the failure tests match the log entry by entry, so one extra message
// fails them.
class TiledMapFile : public EngineTest {
protected:
    // A tileset of two 32-pixel tiles, 0 solid and 1 one-way, a "Crate" template, and an
    // object template for it.
    void SetUp() override {
        // The base fixture is set up first, before the first content file is written.
        EngineTest::SetUp();
        // The order of these names matters: "Ground" is at index 1, the number the first test
        // expects as the physics layer of the ground object.
        WriteContent("Settings/Physics.json", R"({"layers": ["Default", "Ground"]})");
        WriteContent("Sprites/Tiles/Sheet.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect width="64" height="32" fill="#888"/></svg>)");
        // The ids here count from 0 within the tileset, while a map adds its firstgid. The
        // tilecount of 2 agrees with the image, 64 x 32 pixels cut into 32-pixel tiles. A later
        // test overwrites this file to break that agreement.
        WriteContent("Sprites/Tiles/Sheet.tsj", R"({"type": "tileset", "image": "Sheet.svg", "tilewidth": 32,
            "tileheight": 32, "tilecount": 2, "columns": 2, "tiles": [
            {"id": 0, "properties": [{"name": "solid", "type": "bool", "value": true}]},
            {"id": 1, "properties": [{"name": "oneway", "type": "bool", "value": true}]}]})");
        // The collider is what gives the "BoxCollider2D.isTrigger" properties in the maps a
        // component to set.
        WriteContent("Prefabs/Crate.json", R"({"name": "Crate", "components": [{"type": "BoxCollider2D"}]})");
        // It sets isTrigger to true so that the map's object 2, which sets it to false, can show
        // that the placed object's value wins. The tag is left alone there and has to come through
        // from here.
        WriteContent("Tiled/Crate.tj", R"({"type": "template", "object": {"name": "Templated", "class": "Crate",
            "point": true, "properties": [{"name": "BoxCollider2D.isTrigger", "type": "bool", "value": true},
            {"name": "tag", "type": "string", "value": "Loot"}]}})");
    }

    // A map of 4 x 3 tiles:   . . . .   the left two of the middle row one-way,
    //                         ~ ~ . #   the rest of the floor solid.
    //                         # # # #
    static json Map() {
        // In data, 0 is an empty cell and the rest are tile ids plus firstgid 1: a 1 is the solid
        // tile 0, a 2 the one-way tile 1. The sources climb two folders because they are relative
        // to Prefabs/Stage, where Build writes the map. The extra braces around a single element
        // matter: without them nlohmann would read an object instead of an array holding one
        // object.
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

    // Writes the text to one fixed path, so each call replaces the last map and messages name
    // Room_1.tmj. Returns null when the template is refused, which lets the tests of mistakes call
    // it without a check.
    GameObject* Build(std::string_view text) {
        WriteContent("Prefabs/Stage/Room_1.tmj", text);
        const auto room = engine().content().LoadTemplate("Prefabs/Stage/Room_1");
        return room ? engine::Instantiate(*room) : nullptr;
    }
    // Where a small body dropped at x comes to rest.
    float RestingHeight(float x) {
        // The body is 0.2 units high and cannot turn, so at rest its centre is 0.1 above whatever
        // holds it. It starts at y 4, above the 3-unit map, and gets 150 steps of 0.02, three
        // seconds, to fall and settle. x must be clear of solid placed objects, or the body lands
        // on those instead of the tiles.
        GameObject& body = Create("Dropped");
        body.transform.localPosition = {x, 4, 0};
        body.AddComponent<engine::Rigidbody2D>().SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        body.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 0.2f});
        for (int i = 0; i < 150; ++i) engine().RunFrame(0.02);
        const float y = body.transform.position().y;
        // The height has been read by now. The body is removed and one more frame run, so that it
        // does not stand in the way of a later drop.
        world().Destroy(body);
        RunFrame();
        return y;
    }
    // The path is relative to root and must exist, since the result of Find is dereferenced
    // directly.
    static GameObject& At(GameObject& root, std::string_view path) { return root.transform.Find(path)->gameObject(); }
};

TEST_F(TiledMapFile, LayersBecomeObjectsAndTilesBecomeGround) {
    GameObject* room = Build(Map().dump());
    ASSERT_NE(room, nullptr);
    EXPECT_THAT(log().captured(), IsEmpty());
    // The map has no name of its own; the root takes the file's, without folder or extension.
    EXPECT_EQ(room->name, "Room_1");

    GameObject& near = At(*room, "Terrain/Near");
    EXPECT_EQ(near.transform.position(), (engine::Vec3{0, 3, 0}));  // the grid hangs from the map's top
    const auto* tiles = near.GetComponent<engine::TileLayerRenderer>();
    ASSERT_NE(tiles, nullptr);
    // The tileset must have been resolved to a loaded object, not just named.
    EXPECT_NE(tiles->tileset, nullptr);
    EXPECT_EQ(tiles->tileWidth, 32);
    EXPECT_EQ(tiles->cellSize, (Vec2{1, 1}));
    EXPECT_EQ(tiles->columns(), 4);
    EXPECT_EQ(tiles->rows(), 3);
    // GetTile takes the column first, then the row counted from the top. It gives ids within the
    // tileset: the 2 stored at column 0, row 1 comes back as 1, and the solid 1 at column 3 as 0,
    // so an empty cell needs kEmpty to be told from tile 0.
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
    // Points are relative to the layer at y 3, so -3 is the map's floor at 0 and -1 the top of the
    // step at 2. Five solid tiles leave just six corners. The order is left open because a loop
    // may start at any of them.
    EXPECT_THAT(outline->points(),
                UnorderedElementsAre(Vec2{0, -3}, Vec2{4, -3}, Vec2{4, -1}, Vec2{3, -1}, Vec2{3, -2}, Vec2{0, -2}));
    GameObject& bridge = At(near, "OneWayBridge");
    EXPECT_EQ(bridge.tag, "OneWayBridge");
    // Just the top edge of the two tiles, as an open line. Here the order counts: it must run from
    // right to left.
    EXPECT_THAT(bridge.GetComponent<engine::EdgeCollider2D>()->points(), ElementsAre(Vec2{2, -1}, Vec2{0, -1}));
    // And they hold: on the step, on the floor, on the one-way tiles.
    EXPECT_NEAR(RestingHeight(3.5f), 2.1f, 0.03f);
    // The floor is row 2, so its top is at 3 - 2 = 1, and half the body adds 0.1.
    EXPECT_NEAR(RestingHeight(2.5f), 1.1f, 0.03f);
    // The one-way row's top is at 3 - 1 = 2. Box stands at (1.5, 2), right in the path, but is a
    // trigger and so does not stop the body.
    EXPECT_NEAR(RestingHeight(1.5f), 2.1f, 0.03f);

    // Objects: placed templates with their properties, from pixels (y down) to units (y up).
    GameObject& box = At(*room, "Things/Box");
    // 48 / 32 = 1.5 across, and 3 - 32 / 32 = 2 up.
    EXPECT_EQ(box.transform.position(), (engine::Vec3{1.5f, 2, 0}));
    EXPECT_TRUE(box.GetComponent<engine::BoxCollider2D>()->isTrigger());
    GameObject& templated = At(*room, "Things/Templated");  // the object template's name, class and tag
    EXPECT_EQ(templated.transform.position(), (engine::Vec3{0.5f, 2.5f, 0}));
    EXPECT_EQ(templated.tag, "Loot");
    EXPECT_FALSE(templated.GetComponent<engine::BoxCollider2D>()->isTrigger());  // overridden where placed
    GameObject& spot = At(*room, "Things/Spot");  // no class: a plain point
    EXPECT_EQ(spot.transform.position(), (engine::Vec3{0.5f, 0.5f, 0}));
    // An object hidden in Tiled is still built, but inactive.
    EXPECT_FALSE(spot.activeSelf());
    EXPECT_TRUE(spot.components().empty());
}

TEST_F(TiledMapFile, OffsetsSizesAndOpacityAreCarriedIntoTheGame) {
    json map = Map();
    // References into map, so the edits below change the document that is dumped later.
    json& terrain = map["layers"][0];
    terrain["offsetx"] = 32;  // the group one tile right, its layer one tile down: 1 + 0, 0 - 1
    terrain["layers"][0]["offsety"] = 32;
    terrain["opacity"] = 0.5;
    terrain["layers"][0]["opacity"] = 0.5;
    json& things = map["layers"][1];
    things["offsetx"] = 16;
    things["offsety"] = 32;
    things["objects"] = {
        // An area of 2 x 1 tiles from the top-left corner (0, 0).
        {{"id", 4}, {"name", "Area"}, {"class", "Crate"}, {"x", 0}, {"y", 0}, {"width", 64}, {"height", 32}},
        // The same, turned a quarter clockwise about that corner: it hangs down from it.
        {{"id", 5}, {"name", "Turned"}, {"class", "Crate"}, {"x", 0}, {"y", 0}, {"width", 64}, {"height", 32},
         {"rotation", 90}},
        // A picture of one tile held by its bottom-left corner (32, 96), the map's floor.
        {{"id", 6}, {"name", "Picture"}, {"class", "Crate"}, {"gid", 1}, {"x", 32}, {"y", 96}, {"width", 32},
         {"height", 32}}};
    GameObject* room = Build(map.dump());
    ASSERT_NE(room, nullptr);
    EXPECT_THAT(log().captured(), IsEmpty());

    GameObject& near = At(*room, "Terrain/Near");
    // The offsets of group and layer add up: 32 pixels right gives x 1, and 32 pixels down takes y
    // from 3 to 2.
    EXPECT_EQ(near.transform.position(), (engine::Vec3{1, 2, 0}));
    // Opacity multiplies down the tree: 0.5 of the group times 0.5 of the layer.
    EXPECT_FLOAT_EQ(near.GetComponent<engine::TileLayerRenderer>()->color.a, 0.25f);
    // The ground moves with its tiles: the step, drawn at columns 4..5 now, holds there.
    EXPECT_NEAR(RestingHeight(4.5f), 1.1f, 0.03f);

    // The layer's offset (0.5, -1) on top of each object's own place.
    GameObject& area = At(*room, "Things/Area");
    // The middle of 64 x 32 pixels is (32, 16), which is (1, 2.5) in units before the layer's
    // offset.
    EXPECT_EQ(area.transform.position(), (engine::Vec3{1 + 0.5f, 2.5f - 1, 0}));  // its middle
    // The drawn area sets the collider's size, 64 x 32 pixels becoming 2 x 1 units.
    EXPECT_EQ(area.GetComponent<engine::BoxCollider2D>()->size(), (Vec2{2, 1}));
    // Turned clockwise about the corner, the middle moves from (32, 16) to (-16, 32) pixels, which
    // is (-0.5, 2) in units. The comparison allows a small error, as a rotation need not come out
    // exact.
    const engine::Vec3 turned = At(*room, "Things/Turned").transform.position();
    EXPECT_NEAR(turned.x, -0.5f + 0.5f, 1e-5f);
    EXPECT_NEAR(turned.y, 2 - 1, 1e-5f);
    // A picture stands on the middle of its bottom edge, not on its centre: 32 + 16 = 48 pixels
    // gives x 1.5, and 96 pixels down is y 0.
    EXPECT_EQ(At(*room, "Things/Picture").transform.position(), (engine::Vec3{1.5f + 0.5f, 0 - 1, 0}));
}

TEST_F(TiledMapFile, ATilesetShortOfItsImageIsToldFromAMissingTile) {
    // What Tiled saves when it cannot show the image: only the tiles with properties.
    WriteContent("Sprites/Tiles/Sheet.tsj", R"({"type": "tileset", "image": "Sheet.svg", "tilewidth": 32,
        "tileheight": 32, "tilecount": 1, "columns": 2, "tiles": [
        {"id": 0, "properties": [{"name": "solid", "type": "bool", "value": true}]}]})");
    // The map still uses tile id 1, which a tilecount of 1 leaves out. The cause has to be
    // reported in the tileset, as the single entry, instead of as a stray tile in the map.
    EXPECT_EQ(Build(Map().dump()), nullptr);
    EXPECT_THAT(log().captured(),
                ElementsAre(AllOf(HasSubstr("Room_1.tmj"), HasSubstr("Sheet.tsj"),
                                  HasSubstr("its tilecount is 1 but its image Sheet.svg (64 x 32 pixels) holds 2 tiles"),
                                  Not(HasSubstr("belongs to no tileset")))));
}

TEST_F(TiledMapFile, MistakesNameTheMapAndTheProblem) {
    struct Case {
        // Changes a fresh valid map in place, so that each case has one mistake and the message
        // can only come from that.
        std::function<void(json&)> spoil;
        const char* problem;
    };
    // Cases reach into Map() by position: layers[0] is the group Terrain with Near inside,
    // layers[1] is Things with Box, the templated object and Spot. Reordering Map() changes what
    // they spoil. The limits are approached from different sides: 2000 x 2000 passes the limit on
    // a side but not the one on the total.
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
        // What Tiled can express and the game cannot carry, refused with the layer or object.
        {[](json& m) { m["layers"][1]["parallaxx"] = 0.5; }, "layer 'Things': its parallax factor"},
        {[](json& m) { m["layers"][0]["tintcolor"] = "#ff0000"; }, "layer 'Terrain': its tint colour"},
        {[](json& m) { m["layers"][1]["opacity"] = 0.5; }, "layer 'Things': the game draws objects opaque"},
        {[](json& m) { m["layers"].push_back({{"type", "imagelayer"}, {"name", "Sketch"}, {"image", "a.png"}}); },
         "layer 'Sketch' is an image layer"},
        {[](json& m) { m["layers"][1]["objects"][0]["ellipse"] = true; }, "object 'Box' in layer 'Things' is an ellipse"},
        {[](json& m) { m["layers"][1]["objects"][0]["polygon"] = json::array(); }, "is a polygon"},
        {[](json& m) { m["layers"][1]["objects"][0]["gid"] = 0x80000001u; }, "object 'Box' in layer 'Things' is flipped"},
        {[](json& m) { m["layers"][1]["objects"][1]["gid"] = 1, m["layers"][1]["objects"][1]["width"] = 64; },
         "is resized"},
        {[](json& m) { m["layers"][1]["objects"][2].erase("point"), m["layers"][1]["objects"][2]["width"] = 32; },
         "object 'Spot' in layer 'Things' is a rectangle but places no template"},
        {[](json& m) { m["tilesets"][0]["source"] = "../../Sprites/Tiles/Sheet.tsx"; }, "unknown tileset"},
        // Sane bounds, before the tiles are laid out.
        {[](json& m) { m["width"] = 5000; }, "the map's side in tiles (5000) exceeds 4096"},
        {[](json& m) { m["width"] = 2000, m["height"] = 2000; }, "the map's tiles (4000000) exceeds"},
        {[](json& m) { m["layers"][0]["layers"][0]["width"] = 3000, m["layers"][0]["layers"][0]["height"] = 3000; },
         "tile layer 'Near': its tiles (9000000) exceeds"},
        {[](json& m) {
             json layers = json::array();
             // Each pass wraps the previous array in one more group, 20 deep in the end. The
             // message says 17 because the check stops at the first level past 16, just as 300
             // layers are reported as 257.
             for (int i = 0; i < 20; ++i) layers = {{{"type", "group"}, {"name", "G"}, {"layers", layers}}};
             m["layers"] = layers;
         },
         "the nesting of groups (17) exceeds 16"},
        {[](json& m) { m["layers"] = json(300, json{{"type", "group"}, {"name", "G"}}); },
         "the number of layers (257) exceeds 256"},
        // Numbers no field can hold are refused, never cast.
        {[](json& m) { m["layers"][0]["layers"][0]["data"][0] = 1e63; }, "a tile must be a whole number that fits, not 1e+63"},
        {[](json& m) { m["height"] = 4294967296.0; }, "height must be a whole number that fits, not 4294967296.0"},
        {[](json& m) { m["tilewidth"] = 1e300; }, "tilewidth must be a number that fits, not 1e+300"},
        {[](json& m) { m["layers"][1]["objects"][0]["x"] = -1e40; }, "x must be a number that fits, not -1e+40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Runs before each case because the log must hold that case's message alone. SetUp is not
        // called again, so the tileset and template files it wrote have to outlast this call, and
        // TearDown has to bear being run repeatedly.
        TearDown();
        json map = Map();
        c.spoil(map);
        // A null map would dump as the valid JSON text "null", so that case is replaced by text
        // that does not parse.
        Build(map.is_null() ? "{ not json" : map.dump());
        EXPECT_THAT(log().captured(), ElementsAre(AllOf(HasSubstr("Room_1.tmj"), HasSubstr(c.problem))));
    }
}

// The XML spells some things differently: type for class, 0 for false, and no type on a string
// property. The room must come out the same regardless.
TEST_F(TiledMapFile, TiledsXmlFormsBuildTheSameRoom) {
    WriteContent("Sprites/Tiles/Sheet.tsx", R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="Sheet" tilewidth="32" tileheight="32" tilecount="2" columns="2">
 <image source="Sheet.svg" width="64" height="32"/>
 <tile id="0"><properties><property name="solid" type="bool" value="true"/></properties></tile>
 <tile id="1"><properties><property name="oneway" type="bool" value="true"/></properties></tile>
</tileset>)");
    WriteContent("Tiled/Crate.tx", R"(<?xml version="1.0" encoding="UTF-8"?>
<template>
 <object name="Templated" type="Crate">
  <properties>
   <property name="BoxCollider2D.isTrigger" type="bool" value="true"/>
   <property name="tag" value="Loot"/>
  </properties>
  <point/>
 </object>
</template>)");
    WriteContent("Prefabs/Stage/Room_2.tmx", R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" width="4" height="3"
     tilewidth="32" tileheight="32" infinite="0" nextlayerid="4" nextobjectid="4">
 <tileset firstgid="1" source="../../Sprites/Tiles/Sheet.tsx"/>
 <group id="1" name="Terrain">
  <layer id="2" name="Near" width="4" height="3">
   <properties><property name="layer" value="Ground"/></properties>
   <data encoding="csv">
0,0,0,0,
2,2,0,1,
1,1,1,1
</data>
  </layer>
 </group>
 <objectgroup id="3" name="Things">
  <object id="1" name="Box" type="Crate" x="48" y="32">
   <properties><property name="BoxCollider2D.isTrigger" type="bool" value="true"/></properties>
  </object>
  <object id="2" template="../../Tiled/Crate.tx" x="16" y="16">
   <properties><property name="BoxCollider2D.isTrigger" type="bool" value="false"/></properties>
  </object>
  <object id="3" name="Spot" x="16" y="80" visible="0"><point/></object>
 </objectgroup>
</map>)");
    WriteContent("Prefabs/Stage/Room_1.tmj", Map().dump());
    // The two maps use different tileset and object template files, .tsx and .tx against .tsj and
    // .tj, so they can be equal only if the result keeps no trace of which form was read.
    const auto xml = engine().content().LoadTemplate("Prefabs/Stage/Room_2");
    const auto tmj = engine().content().LoadTemplate("Prefabs/Stage/Room_1");
    ASSERT_NE(xml, nullptr);
    ASSERT_NE(tmj, nullptr);
    EXPECT_THAT(log().captured(), IsEmpty());
    // The name comes from the file and is the one expected difference, so it is evened out on a
    // copy before comparing.
    json same = xml->json;
    same["name"] = "Room_1";
    EXPECT_EQ(same, tmj->json);

    // The first is cut off with its tags open and is not XML at all; the second is well formed but
    // has the wrong root. They are loaded in this order, which is the order the log is matched in.
    WriteContent("Prefabs/Stage/Room_3.tmx", "<map width=\"4\"><layer>");
    WriteContent("Prefabs/Stage/Room_4.tmx", "<world/>");
    EXPECT_EQ(engine().content().LoadTemplate("Prefabs/Stage/Room_3"), nullptr);
    EXPECT_EQ(engine().content().LoadTemplate("Prefabs/Stage/Room_4"), nullptr);
    EXPECT_THAT(log().captured(), ElementsAre(AllOf(HasSubstr("Room_3.tmx"), HasSubstr("not XML")),
                                              AllOf(HasSubstr("Room_4.tmx"), HasSubstr("<world> is none of"))));
}

TEST_F(TiledMapFile, AFileFarLargerThanAnyRoomIsNotRead) {
    // 9 << 20 is 9437184 bytes, one mebibyte past the limit of 8388608. The content is only
    // spaces, so parsing it would bring a complaint about JSON; a lone message about size shows
    // that the check comes first.
    WriteContent("Prefabs/Stage/Room_3.tmj", std::string(9 << 20, ' '));
    EXPECT_EQ(engine().content().LoadTemplate("Prefabs/Stage/Room_3"), nullptr);
    EXPECT_THAT(log().captured(), ElementsAre(HasSubstr("Room_3.tmj: its size in bytes (9437184) exceeds 8388608")));
}
