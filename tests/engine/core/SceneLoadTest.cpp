// Scene loads: requested during a frame, carried out at its end; what is kept across them.

#include "tests/EngineTest.h"

#include "engine/content/TemplateFields.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes small scene files, loads them and checks which objects live on, which messages they get
// and what is logged. LoadSceneNow acts at once and returns whether it worked, while LoadScene
// only leaves a request that the next RunFrame carries out at its end. The Recorder components in
// the scenes log their messages in order, so a test clears the record after its setup and then
// compares what follows. Objects without a Recorder, such as Gate, leave no messages and are
// checked through Find.
class EngineScenes : public EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, before any content is written.
        EngineTest::SetUp();
        WriteContent("Scenes/Town.json", R"({"objects": [
            {"name": "Mayor", "components": [{"type": "Recorder"}]},
            {"name": "Gate", "children": [{"name": "Lamp", "components": [{"type": "Recorder"}]}]}
        ]})");
        WriteContent("Scenes/Cave.json", R"({"objects": [
            {"name": "Bat", "components": [{"type": "Recorder"}]}
        ]})");
    }
};

}  // namespace

TEST_F(EngineScenes, ALoadRequestedInAFrameReplacesTheSceneAtItsEnd) {
    ASSERT_TRUE(engine().LoadSceneNow("Town"));
    EXPECT_EQ(engine().sceneName(), "Town");
    // This frame uses up the Start messages of the loaded objects, so the record below begins with
    // Update.
    RunFrame();
    ClearRecorded();

    auto* mayor = world().Find("Mayor")->GetComponent<Recorder>();
    // The request comes from inside the first Update of the frame, which shows that Lamp still
    // gets its Update and both get LateUpdate before the scene goes. The mayor pointer must not be
    // used after that frame, since its object is destroyed.
    mayor->on["Update"] = [&] { engine().LoadScene("Cave"); };
    RunFrame();
    EXPECT_THAT(messages(), ElementsAre("Mayor.Update", "Lamp.Update",          // the old scene
                                        "Mayor.LateUpdate", "Lamp.LateUpdate",  // finishes its frame,
                                        "Mayor.OnDisable", "Mayor.OnDestroy",   // goes,
                                        "Lamp.OnDisable", "Lamp.OnDestroy",
                                        "Bat.Awake", "Bat.OnEnable"));  // and the new one wakes up
    EXPECT_EQ(engine().sceneName(), "Cave");
    EXPECT_EQ(world().Find("Mayor"), nullptr);
    EXPECT_EQ(world().Find("Lamp"), nullptr);
    ASSERT_EQ(world().roots().size(), 1u);
    EXPECT_EQ(world().roots()[0]->name, "Bat");

    ClearRecorded();
    RunFrame();
    // Awake and OnEnable came in the loading frame; Start waits for the new scene's first full
    // frame.
    EXPECT_THAT(messages(), ElementsAre("Bat.Start", "Bat.Update", "Bat.LateUpdate"));
}

TEST_F(EngineScenes, ObjectsKeptAcrossLoadsSurviveWithTheirChildren) {
    ASSERT_TRUE(engine().LoadSceneNow("Town"));
    engine::GameObject& manager = Create("Manager");
    manager.AddComponent<Recorder>();
    // Audio is never marked itself; it survives as a child of Manager.
    engine::GameObject& audio = Create("Audio", &manager);
    audio.AddComponent<Recorder>();
    engine::GameObject& music = Create("Music");
    world().DontDestroyOnLoad(manager);
    world().DontDestroyOnLoad(*world().Find("Lamp"));  // a child: keeps its top-level object, Gate
    engine::GameObject& loose = Create("Loose");
    (void)music;
    (void)loose;
    RunFrame();
    ClearRecorded();

    engine().LoadScene("Cave");
    RunFrame();
    // Mayor is the one recorded object that is not kept. Music and Loose carry no Recorder, so
    // their end shows only in the Find checks below.
    EXPECT_THAT(Recorded({"OnDestroy"}), ElementsAre("Mayor.OnDestroy"));
    EXPECT_NE(world().Find("Manager"), nullptr);
    EXPECT_NE(world().Find("Audio"), nullptr);
    EXPECT_NE(world().Find("Lamp"), nullptr);
    EXPECT_EQ(world().Find("Music"), nullptr) << "objects created in code belong to the scene";
    EXPECT_EQ(world().Find("Loose"), nullptr);
    EXPECT_NE(world().Find("Bat"), nullptr);

    ClearRecorded();
    engine().LoadScene("Town");
    RunFrame();
    // The second load shows that being kept is lasting: Manager, Audio, Gate and Lamp need no new
    // call to survive again.
    EXPECT_THAT(Recorded({"OnDestroy"}), ElementsAre("Bat.OnDestroy"));
    EXPECT_THAT(Recorded({"Awake"}), ElementsAre("Mayor.Awake", "Lamp.Awake")) << "the scene's own Lamp is new";
    // Four kept objects plus the three that Town creates anew make 7, so Gate and Lamp now exist
    // twice. A kept object does not stop the scene from creating its own of the same name.
    EXPECT_EQ(world().FindGameObjectsWithTag("Untagged").size(), 7u);  // Manager, Audio, Gate, Lamp + Town again
}

TEST_F(EngineScenes, AMissingSceneKeepsTheOldOneAndNamesTheFile) {
    ASSERT_TRUE(engine().LoadSceneNow("Town"));
    RunFrame();
    ClearRecorded();

    engine().LoadScene("Dungeon");
    RunFrame();
    EXPECT_EQ(engine().sceneName(), "Town");
    EXPECT_NE(world().Find("Mayor"), nullptr);
    EXPECT_THAT(Recorded({"OnDestroy"}), IsEmpty());
    // The message must hold the full path of the file that was looked for, not just the scene's
    // name.
    EXPECT_TRUE(log().Contains((contentDir() / "Scenes" / "Dungeon.json").string()))
        << ::testing::PrintToString(log().captured());

    EXPECT_FALSE(engine().LoadSceneNow("Dungeon"));
    EXPECT_EQ(engine().sceneName(), "Town");
}

TEST_F(EngineScenes, ABrokenSceneFileIsReportedOnceAndKeepsTheOldScene) {
    // The text breaks off after the name key, so the file exists but cannot be parsed.
    WriteContent("Scenes/Broken.json", R"({"objects": [ {"name": )");
    ASSERT_TRUE(engine().LoadSceneNow("Town"));
    EXPECT_FALSE(engine().LoadSceneNow("Broken"));
    // The second try fails like the first but must not add another message.
    EXPECT_FALSE(engine().LoadSceneNow("Broken"));
    EXPECT_NE(world().Find("Mayor"), nullptr);
    const std::string file = (contentDir() / "Scenes" / "Broken.json").string();
    int named = 0;
    // Only lines with both the path and the reason count, so other messages do not disturb the
    // result.
    for (const std::string& line : log().captured())
        if (line.find(file) != std::string::npos && line.find("not a JSON object") != std::string::npos) ++named;
    EXPECT_EQ(named, 1);
}

TEST_F(EngineScenes, SceneReferencesReachAcrossTopLevelObjects) {
    struct Follower final : engine::Component {
        engine::Weak<engine::Transform> target;
        void ReadFields(const engine::TemplateFields& fields) override { fields.Read("target", target); }
    };
    // The type has to be registered before the load, because the scene file asks for it by this
    // name.
    engine().registry().Register<Follower>("Follower");
    WriteContent("Scenes/Field.json", R"({"objects": [
        {"name": "Camera", "components": [{"type": "Follower", "target": "Hero/Head"}]},
        {"name": "Hero", "children": [{"name": "Head"}]}
    ]})");
    ASSERT_TRUE(engine().LoadSceneNow("Field"));
    auto* follower = world().Find("Camera")->GetComponent<Follower>();
    ASSERT_NE(follower, nullptr);
    // Camera comes before Hero in the file, so the reference can only be filled in once the later
    // objects exist too. The path starts with the name of a top-level object and goes down from
    // there.
    EXPECT_EQ(follower->target.get(), &world().Find("Head")->transform);
    EXPECT_THAT(log().captured(), IsEmpty());
}

TEST_F(EngineScenes, AScenePlacesTemplatesLikeATemplateDoes) {
    struct Follower final : engine::Component {
        engine::Weak<engine::Transform> target;
        void ReadFields(const engine::TemplateFields& fields) override { fields.Read("target", target); }
    };
    engine().registry().Register<Follower>("Follower");
    // A template is named by its path below Prefabs without the ending, here Shop/Keeper.
    WriteContent("Prefabs/Shop/Keeper.json", R"({"name": "Keeper", "components": [{"type": "Recorder"}],
        "children": [{"name": "Hat"}]})");
    WriteContent("Scenes/Shop.json", R"({"objects": [
        {"template": "Shop/Keeper", "name": "Owner", "position": [3, 0]},
        {"template": "Shop/Keeper"},
        {"template": "Shop/Nobody"},
        {"name": "Door", "components": [{"type": "Follower", "target": "Owner/Hat"}]}
    ]})");
    // The load succeeds although one entry names an unknown template.
    ASSERT_TRUE(engine().LoadSceneNow("Shop"));
    // Four entries give three objects, Owner, Keeper and Door: the entry with the unknown template
    // is left out and the rest go on.
    ASSERT_EQ(world().roots().size(), 3u);
    engine::GameObject* owner = world().Find("Owner");
    ASSERT_NE(owner, nullptr);
    // The file gives two numbers for the position; z stays 0.
    EXPECT_EQ(owner->transform.localPosition, (engine::Vec3{3, 0, 0}));
    EXPECT_NE(owner->transform.Find("Hat"), nullptr);
    EXPECT_NE(world().Find("Keeper"), nullptr);
    // Both placed keepers have a Hat. The path finds the right one through Owner, the name given
    // in the scene, not the template's own name.
    EXPECT_EQ(world().Find("Door")->GetComponent<Follower>()->target.get(), owner->transform.Find("Hat"));
    // The new name is already in place when Awake runs.
    EXPECT_THAT(messages(), ElementsAre("Owner.Awake", "Owner.OnEnable", "Keeper.Awake", "Keeper.OnEnable"));
    EXPECT_TRUE(log().Contains((contentDir() / "Scenes" / "Shop.json").string() + ": no template \"Shop/Nobody\""));
}
