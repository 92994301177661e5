// Physics layers from the settings file, layer masks, and the physics components in templates.

#include "tests/engine/physics/PhysicsTest.h"

#include "engine/content/ContentStore.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PolygonCollider2D.h"

#include <nlohmann/json.hpp>

using engine::LayerMask;
using engine::RigidbodyType2D;

namespace {

// Checks how physics layers get their names and ignored pairs from the settings text, and how
// those names then serve collisions, masks and templates. A layer's number is its place in the
// "layers" list, so the empty fourth entry keeps slot 3 unnamed and leaves Monster at 4. Tests
// that use these settings write the file before their first engine() call and must keep that
// order. The faulty settings are loaded straight into a PhysicsLayers instead, one fresh instance
// for each case.
constexpr const char* kSettings = R"({
  "layers": ["Default", "Ground", "Player", "", "Monster"],
  "ignore": [["Player", "Monster"]]
})";

}  // namespace

using PhysicsLayerSettings = PhysicsTest;

TEST_F(PhysicsLayerSettings, TheSettingsFileNamesTheLayersAndThePairsThatPassThroughEachOther) {
    WriteContent("Settings/Physics.json", kSettings);
    engine();
    EXPECT_EQ(LayerMask::NameToLayer("Monster"), 4);
    // An unknown name gives -1, which no layer can have, while an unnamed slot gives an empty
    // string.
    EXPECT_EQ(LayerMask::NameToLayer("Nobody"), -1);
    EXPECT_EQ(LayerMask::LayerToName(2), "Player");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    // Ground sets bit 1 and Monster bit 4, so the mask is 2 + 16 = 0b10010. The unknown name adds
    // no bit and does not spoil the others.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Monster", "Nobody"}).value, 0b10010u);

    // A player falls through a monster and lands on the ground.
    Box("Ground", {.position = {0, 0}, .size = {10, 1}}).gameObject().layer = 1;
    // The slime fills y 1 to 2 right under the hero. If the pair collided, the hero would stop at
    // 2 + 0.5 = 2.5.
    Box("Slime", {.position = {0, 1.5f}, .body = RigidbodyType2D::Static}).gameObject().layer = 4;
    engine::BoxCollider2D& hero = Box("Hero", {.position = {0, 4}, .body = RigidbodyType2D::Dynamic, .gravityScale = 1});
    hero.gameObject().layer = 2;
    hero.GetComponent<engine::Rigidbody2D>()->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    Step(100);
    // Ground top 0.5 plus half the hero's height, 0.5, gives 1.0.
    EXPECT_NEAR(hero.transform().position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsLayerSettings, WithoutASettingsFileThereIsOnlyTheDefaultLayerAndEverythingCollides) {
    engine();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::LayerToName(1), "");
    // Neither number has a name here: pairs collide unless the settings say otherwise, up to the
    // last of the 32 layers.
    EXPECT_TRUE(engine().physics().layers().Collide(5, 31));
    // Having no settings file is a normal state and must not be logged as a fault.
    EXPECT_FALSE(log().Contains("Physics.json"));
}

// Each text holds one fault. The load must name it in the log and still leave the layer in
// knownLayer usable, so one bad entry does not cost the project its other names.
TEST_F(PhysicsLayerSettings, AFaultySettingsFileIsReportedAndTheRestKept) {
    struct Case {
        const char* what;
        const char* text;
        const char* error;
        const char* knownLayer;  // a layer that still has its name
    };
    const Case cases[] = {
        {"layers not a list", R"({"layers": "Default"})", "\"layers\" must be a list of at most 32 names", "Default"},
        {"a layer twice", R"({"layers": ["Default", "Ground", "Ground"]})", "layer name \"Ground\" is used twice", "Ground"},
        {"a layer not a name", R"({"layers": ["Default", 7, "Ground"]})", "layer 1 must be a name", "Ground"},
        {"an unknown layer in a pair", R"({"layers": ["Default"], "ignore": [["Default", "Water"]]})",
         R"("ignore" entry ["Default","Water"] is not a pair of layer names)", "Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enginetest::TempDirectory root;
        enginetest::WriteFile(root.path() / "Settings/Physics.json", c.text);
        // A logger for each case keeps a message from one case from satisfying the check of the
        // next.
        engine::Logger log;
        log.SetTerminal(false);
        log.SetCapture(true);
        engine::ContentStore content(root.path(), log);
        engine::PhysicsLayers layers;
        layers.Load(content, log);
        EXPECT_TRUE(log.Contains("Physics.json: " + std::string(c.error)));
        // Only a lost name gives -1, so any number from 0 up shows that the name survived.
        EXPECT_GE(layers.NameToLayer(c.knownLayer), 0);
    }
}

// The conversion from JSON is handed no layer table, so names resolve against the settings the
// engine has loaded; hence engine() runs first.
TEST_F(PhysicsLayerSettings, AMaskIsAuthoredAsALayerNameAListOfNamesOrANumber) {
    WriteContent("Settings/Physics.json", kSettings);
    engine();
    EXPECT_EQ(nlohmann::json("Ground").get<LayerMask>().value, 0b10u);
    EXPECT_EQ(nlohmann::json::parse(R"(["Ground", "Player"])").get<LayerMask>().value, 0b110u);
    // -1 has every bit set, which is the mask of all layers.
    EXPECT_EQ(nlohmann::json(-1).get<LayerMask>(), LayerMask::Everything());
    // A number is taken as the mask itself, not as a layer: 20 is 0b10100, layers 2 and 4.
    EXPECT_EQ(nlohmann::json(20).get<LayerMask>().value, 20u);
    // Stricter than GetMask, which skips an unknown name: authored data with a wrong name throws.
    EXPECT_THROW(nlohmann::json("Water").get<LayerMask>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json(true).get<LayerMask>(), nlohmann::json::exception);
}

TEST_F(PhysicsLayerSettings, TemplatesNameLayersAndThePhysicsComponentsWithTheirFields) {
    WriteContent("Settings/Physics.json", kSettings);
    WriteContent("Prefabs/Slime.json", R"({
      "name": "Slime", "layer": "Monster",
      "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 2, "mass": 3,
         "constraints": ["FreezeRotation", "FreezePositionX"]},
        {"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "isTrigger": true},
        {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]], "friction": 0}
      ],
      "children": [
        {"name": "Ghost", "layer": "Water"},
        {"name": "Rock", "components": [{"type": "Rigidbody2D", "bodyType": "Flying"}]}
      ]
    })");
    // The two children carry faults on purpose. They are logged, and the rest of the tree is still
    // built.
    engine::GameObject* slime = engine::Instantiate(*engine().content().LoadTemplate("Prefabs/Slime"));
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->layer, 4);
    const auto& body = *slime->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body.bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(body.gravityScale(), 2);
    EXPECT_EQ(body.mass(), 3);
    EXPECT_EQ(body.constraints(),
              engine::RigidbodyConstraints2D::FreezeRotation | engine::RigidbodyConstraints2D::FreezePositionX);
    const auto& box = *slime->GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(box.size(), (engine::Vec2{2, 1}));
    EXPECT_EQ(box.offset(), (engine::Vec2{0, 0.5f}));
    EXPECT_TRUE(box.isTrigger());
    // The collider finds the rigidbody on its own object, as it does when both are added in code.
    EXPECT_EQ(box.attachedRigidbody(), &body);
    EXPECT_EQ(slime->GetComponent<engine::PolygonCollider2D>()->points().size(), 3u);

    // The message names the object for a bad layer, and the component and field for a bad value,
    // so an author can find the entry.
    EXPECT_TRUE(log().Contains("object 'Ghost': no physics layer is named \"Water\""));
    EXPECT_TRUE(log().Contains("component 'Rigidbody2D': field 'bodyType': unknown body type \"Flying\""));
}
