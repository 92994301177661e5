// Templates: object trees under Prefabs/ with their authored fields and inner references, and
// how mistakes in them are reported.

#include "tests/EngineTest.h"

#include "engine/content/ContentFile.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TemplateFields.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Writes small JSON templates to a test's content folder, instantiates them and examines the
// objects, components and references that come out. Stats takes plain values, Linker takes
// references and notes what was ready when Awake ran, and both are registered before a test
// starts. Mistakes are checked from two sides: the log must name the file and the place, and
// whatever was valid must still be built. The later tests cover malformed entries, scenes and the
// limits on size and nesting.
enum class Kind { None = 0, Walker = 1, Flyer = 2 };

// One field for each sort of value a template can hold. The defaults mostly differ from zero, so a
// test can tell a field left alone from one read as zero.
class Stats final : public engine::Component {
public:
    int hp = 10;
    float speed = 1.5f;
    std::string title = "none";
    bool boss = false;
    // With nines as default, reading [1, 2] shows that a missing z becomes 0 and does not keep the
    // old 9.
    engine::Vec3 offset{9, 9, 9};
    engine::Color tint{0.5f, 0.5f, 0.5f, 0.5f};
    // Written in templates as its number, so 2 gives Flyer, while the string "Flyer" is refused.
    Kind kind = Kind::None;
    // Starts with an item so that reading [3, 4] proves the list is replaced, not extended.
    std::vector<int> drops{7};

    void ReadFields(const engine::TemplateFields& fields) override {
        fields.Read("hp", hp);
        fields.Read("speed", speed);
        fields.Read("title", title);
        fields.Read("boss", boss);
        fields.Read("offset", offset);
        fields.Read("tint", tint);
        fields.Read("kind", kind);
        fields.Read("drops", drops);
    }
};

// Holds references into its own template and notes what it could see when it woke up.
class Linker final : public engine::Component {
public:
    // An empty path refers to the object that carries the component.
    engine::Weak<engine::GameObject> self;
    engine::Weak<engine::Transform> hand;
    // The path names an object, and the reference binds to the Stats found on it.
    engine::Weak<Stats> stats;
    bool awakeSawReferences = false;
    // -1 means stats was not bound when Awake ran, which differs from both the default 10 and the
    // authored 42.
    int awakeHp = -1;
    bool awakeSawChildren = false;

    void ReadFields(const engine::TemplateFields& fields) override {
        fields.Read("self", self);
        fields.Read("hand", hand);
        fields.Read("stats", stats);
    }
    void Awake() override {
        awakeSawReferences = self && hand && stats;
        awakeHp = stats ? stats->hp : -1;
        // Stats sits on the child Body, so it is only found if the children exist with their
        // components before the root wakes.
        awakeSawChildren = gameObject().GetComponentInChildren<Stats>(true) != nullptr;
    }
};

// The template most tests share. The Linker on the root points to itself, to a grandchild and to a
// component on a child, so all three forms of reference are covered, and Hand is inactive to show
// that this flag is read per object.
constexpr const char* kUnit = R"({
    "name": "Unit", "tag": "Enemy", "layer": 8, "position": [1, 2], "rotation": 45, "scale": [-1, 1],
    "components": [{"type": "Linker", "self": "", "hand": "Body/Hand", "stats": "Body"}],
    "children": [
        {"name": "Body", "position": [0, 1, 2],
         "components": [{"type": "Stats", "hp": 42, "speed": 2.5, "title": "용사", "boss": true,
                         "offset": [1, 2], "tint": [1, 0, 0], "kind": 2, "drops": [3, 4]}],
         "children": [{"name": "Hand", "active": false}]}
    ]
})";

// The value is raw JSON text that goes into the template as it stands, so a string needs its own
// quotes.
struct WrongType {
    const char* field;
    const char* value;
};

// Helpers to write, build and read the log. Tests with several cases in a loop call MarkLog after
// each, so the next case sees only its own lines.
class EngineTemplates : public EngineTest {
protected:
    void SetUp() override {
        // The base goes first, as the engine whose registry is filled below comes from it.
        EngineTest::SetUp();
        engine().registry().Register<Stats>("Stats");
        engine().registry().Register<Linker>("Linker");
    }

    // Gives null if the template cannot be loaded; without a parent the copy stands at the top
    // level.
    engine::GameObject* Make(std::string_view resourcePath, engine::Transform* parent = nullptr) {
        const auto source = engine().content().LoadTemplate(resourcePath);
        return source ? engine::Instantiate(*source, parent) : nullptr;
    }
    // Writes "Prefabs/<name>.json" and instantiates it.
    engine::GameObject* MakeFrom(const std::string& name, std::string_view json) {
        WriteContent("Prefabs/" + name + ".json", json);
        return Make("Prefabs/" + name);
    }
    // The full path of a prefab file as log messages spell it, for matching against Log().
    std::string File(const std::string& prefab) const {
        return (contentDir() / "Prefabs" / (prefab + ".json")).string();
    }
    // The log lines since the last MarkLog, one per line.
    std::string Log() {
        // Reading does not move the mark, so several checks can look at the same lines.
        const auto& lines = log().captured();
        std::string all;
        for (std::size_t i = m_logMark; i < lines.size(); ++i) all += lines[i] + "\n";
        return all;
    }
    void MarkLog() { m_logMark = log().captured().size(); }

private:
    // Index of the first captured line that Log() returns; it stays valid only while the captured
    // list is not cleared or shortened.
    std::size_t m_logMark = 0;
};

}  // namespace

TEST_F(EngineTemplates, ObjectAndComponentFieldsAreRead) {
    engine::GameObject* unit = MakeFrom("Unit", kUnit);
    ASSERT_NE(unit, nullptr);
    // An empty log shows that no field of the shared template was unknown or refused.
    EXPECT_EQ(Log(), "");

    EXPECT_EQ(unit->name, "Unit");
    EXPECT_EQ(unit->tag, "Enemy");
    EXPECT_EQ(unit->layer, 8);
    EXPECT_EQ(unit->transform.localPosition, (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(unit->transform.localRotation, 45.0f);
    EXPECT_EQ(unit->transform.localScale, (engine::Vec3{-1, 1, 0})) << "a missing z reads as 0";

    engine::Transform* body = unit->transform.Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->localPosition, (engine::Vec3{0, 1, 2}));
    const Stats* stats = body->gameObject().GetComponent<Stats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->hp, 42);
    EXPECT_EQ(stats->speed, 2.5f);
    EXPECT_EQ(stats->title, "용사");
    EXPECT_TRUE(stats->boss);
    EXPECT_EQ(stats->offset, (engine::Vec3{1, 2, 0}));
    // Three numbers make an opaque colour: the missing alpha reads as 1, not as the default 0.5 of
    // the component.
    EXPECT_EQ(stats->tint, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(stats->kind, Kind::Flyer);
    EXPECT_THAT(stats->drops, ElementsAre(3, 4));

    engine::Transform* hand = unit->transform.Find("Body/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->gameObject().activeSelf());
    // The inactive grandchild has no effect on the objects above it.
    EXPECT_TRUE(unit->activeInHierarchy());
}

TEST_F(EngineTemplates, AbsentFieldsKeepTheComponentsDefaults) {
    engine::GameObject* thing = MakeFrom("Thing", R"({"name": "Thing", "components": [{"type": "Stats"}]})");
    ASSERT_NE(thing, nullptr);
    const Stats& stats = *thing->GetComponent<Stats>();
    EXPECT_EQ(stats.hp, 10);
    EXPECT_EQ(stats.title, "none");
    EXPECT_EQ(stats.offset, (engine::Vec3{9, 9, 9}));
    EXPECT_EQ(stats.kind, Kind::None);
    EXPECT_EQ(thing->tag, "Untagged");
    // An absent scale keeps 1 on each axis, unlike one given with two numbers, whose z becomes 0.
    EXPECT_EQ(thing->transform.localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(Log(), "");
}

TEST_F(EngineTemplates, EveryCopyPointsIntoItself) {
    WriteContent("Prefabs/Unit.json", kUnit);
    engine::GameObject* first = Make("Prefabs/Unit");
    engine::GameObject* second = Make("Prefabs/Unit");
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    for (engine::GameObject* copy : {first, second}) {
        const Linker* linker = copy->GetComponent<Linker>();
        ASSERT_NE(linker, nullptr);
        // Addresses are compared, because names and values are the same in both copies.
        EXPECT_EQ(linker->self.get(), copy);
        EXPECT_EQ(linker->hand.get(), copy->transform.Find("Body/Hand"));
        EXPECT_EQ(linker->stats.get(), copy->transform.Find("Body")->gameObject().GetComponent<Stats>());
    }
    // Changed in the first copy and read through the second one's own reference, so shared Stats
    // would show up as 1.
    first->transform.Find("Body")->gameObject().GetComponent<Stats>()->hp = 1;
    EXPECT_EQ(second->GetComponent<Linker>()->stats->hp, 42) << "copies share nothing";
}

TEST_F(EngineTemplates, AwakeSeesTheWholeCopyWithItsReferencesBound) {
    engine::GameObject* unit = MakeFrom("Unit", kUnit);
    ASSERT_NE(unit, nullptr);
    const Linker& linker = *unit->GetComponent<Linker>();
    EXPECT_TRUE(linker.awakeSawReferences);
    // A 10 here would mean that Awake ran before the fields were read, and -1 that the reference
    // was not bound yet.
    EXPECT_EQ(linker.awakeHp, 42) << "fields are read before anything wakes";
    EXPECT_TRUE(linker.awakeSawChildren);
}

TEST_F(EngineTemplates, MessagesWaitUntilTheCopyIsComplete) {
    engine::GameObject* squad = MakeFrom("Squad", R"({"name": "Squad", "components": [{"type": "Recorder"}],
        "children": [
            {"name": "Leader", "components": [{"type": "Recorder"}, {"type": "Recorder", "enabled": false}]},
            {"name": "Scout", "active": false, "components": [{"type": "Recorder"}]}
        ]})");
    ASSERT_NE(squad, nullptr);
    // The parent wakes before its child. The disabled Recorder on Leader gets Awake but no
    // OnEnable, and Scout, being inactive, gets neither.
    EXPECT_THAT(messages(), ElementsAre("Squad.Awake", "Squad.OnEnable", "Leader.Awake", "Leader.OnEnable",
                                        "Leader.Awake"));
    const auto& recorders = squad->transform.Find("Leader")->gameObject().components();
    ASSERT_EQ(recorders.size(), 2u);
    EXPECT_TRUE(recorders[0]->enabled());
    EXPECT_FALSE(recorders[1]->enabled());

    ClearRecorded();
    RunFrame();
    // Start waits for the next frame and goes only to the enabled components of active objects, so
    // the second Recorder on Leader and the one on Scout are left out.
    EXPECT_THAT(Recorded({"Start"}), ElementsAre("Squad.Start", "Leader.Start"));
}

TEST_F(EngineTemplates, ACopyUnderAParentIsPlacedInItsFrame) {
    engine::GameObject& hero = Create("Hero");
    hero.transform.localPosition = {10, 0, 0};
    hero.transform.localScale = {-1, 1, 1};
    // This first sword has no parent; the call is needed to write the file that the copies below
    // are made from.
    engine::GameObject* sword =
        MakeFrom("Sword", R"({"name": "Sword", "position": [2, 1], "components": [{"type": "Recorder"}]})");
    ASSERT_NE(sword, nullptr);
    engine::GameObject* held = Make("Prefabs/Sword", &hero.transform);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->transform.parent(), &hero.transform);
    // The position is local to the mirrored parent: x is 10 + (-1 * 2) = 8 and y stays 1.
    EXPECT_EQ(held->transform.position(), (engine::Vec3{8, 1, 0}));

    hero.SetActive(false);
    ClearRecorded();
    engine::GameObject* sleeping = Make("Prefabs/Sword", &hero.transform);
    ASSERT_NE(sleeping, nullptr);
    // Not even Awake is sent.
    EXPECT_THAT(messages(), IsEmpty()) << "a copy under an inactive parent sleeps";
}

TEST_F(EngineTemplates, AFieldOfTheWrongTypeIsReportedAndKeepsItsDefault) {
    // All of these are valid JSON of the wrong kind. No value is converted to fit: a fraction is
    // not cut to an integer, a boolean is not taken as a number, and 1 does not pass for true.
    const WrongType cases[] = {
        {"hp", R"("ten")"},   {"hp", "[1]"},          {"hp", "true"},      {"hp", "2.5"},
        {"speed", R"("fast")"}, {"speed", "false"},   {"title", "5"},      {"boss", "1"},
        {"offset", "[1]"},    {"offset", R"("up")"},  {"offset", R"([1, "a"])"}, {"offset", "[true, 1]"},
        {"kind", R"("Flyer")"}, {"kind", "1.5"},      {"drops", R"("many")"}, {"drops", R"([1, "x"])"},
    };
    int n = 0;
    for (const WrongType& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        // Each case has its own file name, so the path expected in the log belongs to this case
        // alone.
        const std::string name = "Bad" + std::to_string(n++);
        engine::GameObject* made = MakeFrom(name, R"({"name": "Thing", "components": [{"type": "Stats", ")" +
                                                      std::string(c.field) + R"(": )" + c.value + "}]}");
        ASSERT_NE(made, nullptr);
        // The message must lead an author to the spot: file, object, component and field.
        EXPECT_THAT(Log(), AllOf(HasSubstr(File(name)), HasSubstr("object 'Thing'"), HasSubstr("component 'Stats'"),
                                 HasSubstr("field '" + std::string(c.field) + "'")));
        // All fields are compared, not only the faulty one. A list that goes wrong halfway must
        // not be applied in part: [1, "a"] leaves the offset at 9, 9, 9, and [1, "x"] leaves the
        // drops at 7.
        const Stats& stats = *made->GetComponent<Stats>();
        EXPECT_EQ(stats.hp, 10);
        EXPECT_EQ(stats.speed, 1.5f);
        EXPECT_EQ(stats.title, "none");
        EXPECT_FALSE(stats.boss);
        EXPECT_EQ(stats.offset, (engine::Vec3{9, 9, 9}));
        EXPECT_EQ(stats.kind, Kind::None);
        EXPECT_THAT(stats.drops, ElementsAre(7));
        MarkLog();
        world().Destroy(*made);
    }
}

TEST_F(EngineTemplates, UnknownFieldsAndComponentTypesAreReported) {
    engine::GameObject* thing = MakeFrom("Thing", R"({"name": "Thing", "components": [
        {"type": "Stats", "hp": 3, "hpp": 4},
        {"type": "Stat", "hp": 5},
        {"type": "Recorder"}
    ]})");
    ASSERT_NE(thing, nullptr);
    // The unknown field is reported, yet hp beside it is still read as 3.
    EXPECT_THAT(Log(), HasSubstr(File("Thing") + ": object 'Thing': component 'Stats': unknown field 'hpp'"));
    EXPECT_THAT(Log(), HasSubstr(File("Thing") + ": object 'Thing': unknown component type \"Stat\""));
    EXPECT_EQ(thing->GetComponent<Stats>()->hp, 3);
    // Stats and Recorder; the entry with the unknown type adds nothing and does not stop the one
    // after it.
    EXPECT_EQ(thing->components().size(), 2u) << "the rest is still built";
}

TEST_F(EngineTemplates, ReferencesThatFindNothingAreReported) {
    // The three references fail in different ways: a path with no object, a value that is not a
    // string, and an object that exists but has no Stats.
    engine::GameObject* thing = MakeFrom("Thing", R"({"name": "Thing",
        "components": [{"type": "Linker", "self": "Body/Foot", "hand": 3, "stats": "Body"}],
        "children": [{"name": "Body"}]})");
    ASSERT_NE(thing, nullptr);
    const std::string at = File("Thing") + ": object 'Thing': component 'Linker': field ";
    EXPECT_THAT(Log(), HasSubstr(at + "'self': no object at \"Body/Foot\""));
    EXPECT_THAT(Log(), HasSubstr(at + "'hand': a reference must be a path string"));
    EXPECT_THAT(Log(), HasSubstr(at + "'stats': the object at \"Body\" lacks the referenced component"));
    const Linker& linker = *thing->GetComponent<Linker>();
    // A reference that failed stays empty and is not bound to something near it, such as Body
    // itself.
    EXPECT_FALSE(linker.self || linker.hand || linker.stats);
}

TEST_F(EngineTemplates, NestedTemplatesAreCopiedWithTheirOwnReferences) {
    // Nested templates are named relative to Prefabs, so this file is placed as "Parts/Gun".
    WriteContent("Prefabs/Parts/Gun.json", R"({"name": "Gun",
        "components": [{"type": "Linker", "self": "", "hand": "Barrel", "stats": "Barrel"}],
        "children": [{"name": "Barrel", "components": [{"type": "Stats", "hp": 3}]}]})");
    // The outer paths go through the names given at placement, Left and Right, so these must be in
    // force when references are looked up. The third gun has no name of its own and keeps "Gun".
    engine::GameObject* mech = MakeFrom("Mech", R"({"name": "Mech",
        "components": [{"type": "Linker", "self": "", "hand": "Left/Barrel", "stats": "Right/Barrel"}],
        "children": [
            {"template": "Parts/Gun", "name": "Left", "position": [-1, 0]},
            {"template": "Parts/Gun", "name": "Right", "position": [1, 0]},
            {"template": "Parts/Gun"}
        ]})");
    ASSERT_NE(mech, nullptr);
    EXPECT_EQ(Log(), "");
    ASSERT_EQ(mech->transform.childCount(), 3);
    engine::Transform* left = mech->transform.Find("Left");
    engine::Transform* right = mech->transform.Find("Right");
    engine::Transform* plain = mech->transform.Find("Gun");
    ASSERT_TRUE(left && right && plain);
    EXPECT_EQ(left->localPosition, (engine::Vec3{-1, 0, 0}));
    EXPECT_EQ(right->localPosition, (engine::Vec3{1, 0, 0}));
    for (engine::Transform* gun : {left, right, plain}) {
        const Linker& linker = *gun->gameObject().GetComponent<Linker>();
        // Although all three guns come from one file, each Linker must point into its own gun.
        EXPECT_EQ(linker.self.get(), &gun->gameObject());
        EXPECT_EQ(linker.hand.get(), gun->Find("Barrel"));
        EXPECT_EQ(linker.stats.get(), gun->Find("Barrel")->gameObject().GetComponent<Stats>());
        EXPECT_TRUE(linker.awakeSawReferences);
    }
    const Linker& outer = *mech->GetComponent<Linker>();
    // The outer references reach into two different copies, so mixing them up would be noticed.
    EXPECT_EQ(outer.hand.get(), left->Find("Barrel"));
    EXPECT_EQ(outer.stats.get(), right->Find("Barrel")->gameObject().GetComponent<Stats>());
}

// A template that contains itself, directly or through another, is an authoring mistake: it
// is reported and the copy stops where the loop would begin.
TEST_F(EngineTemplates, ATemplateThatIncludesItselfIsReported) {
    // Tail comes after the faulty child to show that the remaining children are still built.
    WriteContent("Prefabs/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}, {"name": "Tail"}]})");
    WriteContent("Prefabs/Ping.json", R"({"name": "Ping", "children": [{"template": "Pong"}]})");
    WriteContent("Prefabs/Pong.json", R"({"name": "Pong", "children": [{"template": "Ping"}]})");

    engine::GameObject* loop = Make("Prefabs/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_THAT(Log(), HasSubstr(File("Loop") + ": template \"Loop\" includes itself"));
    ASSERT_EQ(loop->transform.childCount(), 1);
    EXPECT_EQ(loop->transform.GetChild(0)->gameObject().name, "Tail");

    engine::GameObject* ping = Make("Prefabs/Ping");
    ASSERT_NE(ping, nullptr);
    // The report names Pong.json, because its child entry is the one that would start Ping a
    // second time.
    EXPECT_THAT(Log(), HasSubstr(File("Pong") + ": template \"Ping\" includes itself"));
    ASSERT_NE(ping->transform.Find("Pong"), nullptr);
    // Pong itself is built, but without the child that would have closed the circle.
    EXPECT_EQ(ping->transform.Find("Pong")->childCount(), 0);
}

TEST_F(EngineTemplates, AMissingTemplateGivesNothing) {
    // Looking up a template that is not there gives null and does not throw, and Make passes that
    // null on.
    EXPECT_EQ(engine().content().LoadTemplate("Prefabs/Nowhere"), nullptr);
    EXPECT_EQ(Make("Prefabs/Nowhere"), nullptr);

    // A missing nested template costs only that child; the shop and its counter are still made.
    engine::GameObject* shop = MakeFrom("Shop", R"({"name": "Shop", "children": [
        {"template": "Shelves/Missing"}, {"name": "Counter"}]})");
    ASSERT_NE(shop, nullptr);
    EXPECT_THAT(Log(), HasSubstr(File("Shop") + ": no template \"Shelves/Missing\""));
    ASSERT_EQ(shop->transform.childCount(), 1);
    EXPECT_EQ(shop->transform.GetChild(0)->gameObject().name, "Counter");

    // The text breaks off after the key, so parsing fails and there is no object to build from.
    WriteContent("Prefabs/Broken.json", R"({"name": )");
    EXPECT_EQ(Make("Prefabs/Broken"), nullptr);
    EXPECT_THAT(Log(), HasSubstr(File("Broken") + ": not a JSON object"));
}

TEST_F(EngineTemplates, OneBadObjectFieldDoesNotDropTheOthers) {
    // The two wrong fields come before the position, rotation and scale, so giving up at the first
    // error would lose those.
    engine::GameObject* thing = MakeFrom("Thing", R"({"name": "Thing", "tag": 5, "layer": 2.5, "active": true,
        "position": [1, 2], "rotation": 30, "scale": [2, 2]})");
    ASSERT_NE(thing, nullptr);
    EXPECT_THAT(Log(), HasSubstr(File("Thing") + ": object 'Thing': 'tag' has the wrong type"));
    EXPECT_THAT(Log(), HasSubstr(File("Thing") + ": object 'Thing': 'layer' has the wrong type"));
    EXPECT_EQ(thing->tag, "Untagged");
    EXPECT_EQ(thing->layer, 0);
    EXPECT_EQ(thing->transform.localPosition, (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(thing->transform.localRotation, 30.0f);
    EXPECT_EQ(thing->transform.localScale, (engine::Vec3{2, 2, 0}));

    // Booleans do not count as numbers here, nor a number as a boolean: "active": 1 is refused and
    // the object stays active by default.
    engine::GameObject* odd = MakeFrom("Odd", R"({"name": "Odd", "layer": true, "rotation": false, "active": 1})");
    ASSERT_NE(odd, nullptr);
    for (const char* field : {"layer", "rotation", "active"})
        EXPECT_THAT(Log(), HasSubstr(File("Odd") + ": object 'Odd': '" + field + "' has the wrong type"));
    EXPECT_EQ(odd->layer, 0);
    EXPECT_EQ(odd->transform.localRotation, 0.0f);
    EXPECT_TRUE(odd->activeSelf());
}

// Whatever shape a file has, building from it reports the problem instead of throwing.
TEST_F(EngineTemplates, MisshapenEntriesAreReportedNotThrown) {
    // Covers wrong types at each level: a child, its name, the list of children, a template name,
    // a component, its type, its enabled flag, the component list and a position.
    const char* cases[] = {
        R"({"name": "T", "children": [5]})",
        R"({"name": "T", "children": [{"name": 5}]})",
        R"({"name": "T", "children": {"name": "A"}})",
        R"({"name": "T", "children": [{"template": 5}]})",
        R"({"name": "T", "components": [7]})",
        R"({"name": "T", "components": [{"type": 5}]})",
        R"({"name": "T", "components": [{"type": "Stats", "enabled": "yes"}]})",
        R"({"name": "T", "components": {"type": "Stats"}})",
        R"({"name": "T", "position": "here"})",
    };
    int n = 0;
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        const std::string name = "Odd" + std::to_string(n++);
        // Declared outside the macro, since the checks after it need the result.
        engine::GameObject* made = nullptr;
        EXPECT_NO_THROW(made = MakeFrom(name, json));
        // Even then the root object is made, from whatever in the file could be used.
        EXPECT_NE(made, nullptr);
        EXPECT_THAT(Log(), HasSubstr(File(name))) << Log();
        MarkLog();
    }
}

TEST_F(EngineTemplates, MisshapenScenesAreReportedNotThrown) {
    // The last case is a well-formed object without an "objects" list, which must be reported too.
    const char* cases[] = {
        R"({"objects": [5]})",
        R"({"objects": [{"name": 5}]})",
        R"({"objects": {"name": "A"}})",
        R"({"things": []})",
    };
    int n = 0;
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        const std::string name = "Odd" + std::to_string(n++);
        WriteContent("Scenes/" + name + ".json", json);
        // Scenes are loaded by their bare name, without the folder or extension.
        EXPECT_NO_THROW(engine().LoadSceneNow(name));
        EXPECT_THAT(Log(), HasSubstr((contentDir() / "Scenes" / (name + ".json")).string())) << Log();
        MarkLog();
    }
}

// What a file may hold is bounded before it costs memory or stack: a template too large, a path
// that is not a regular file, and objects nested too deep are each refused with the file named.
TEST_F(EngineTemplates, FilesAndNestingBeyondTheirBoundsAreRefused) {
    std::string deep = R"({"name": "Level0"})";
    // Wraps from the inside out, so Level100 ends up as the root and Level0 lies innermost, 101
    // objects deep, well past the limit of 64.
    for (int level = 1; level <= 100; ++level)
        deep = R"({"name": "Level)" + std::to_string(level) + R"(", "children": [)" + deep + "]}";
    engine::GameObject* built = MakeFrom("Deep", deep);
    ASSERT_NE(built, nullptr);  // the first 64 levels stand
    EXPECT_THAT(Log(), HasSubstr(": objects nested more than 64 deep"));
    EXPECT_THAT(Log(), HasSubstr(File("Deep")));

    // One byte over the limit, so the exact boundary is tested. The file holds only spaces, and
    // the message is about its size and not its JSON, so the size is judged first.
    WriteContent("Prefabs/Huge.json", std::string(engine::kMaxContentFileBytes + 1, ' '));
    EXPECT_EQ(Make("Prefabs/Huge"), nullptr);
    EXPECT_THAT(Log(), HasSubstr(File("Huge") + ": 16777217 bytes is larger than the 16777216 bytes a content file may hold"));

    const std::filesystem::path pipe = contentDir() / "pipe.json";
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
    // that opened it would hang the test, not just fail it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string problem;
    EXPECT_EQ(engine::ReadContentFile(pipe, problem), std::nullopt);  // at once: a pipe is never opened
    EXPECT_EQ(problem, "not a regular file");
}
