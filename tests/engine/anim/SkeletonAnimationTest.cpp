// Skeletal animation: the events and cycle ends a track reports, the pose it holds, what it
// draws, and how a bad skeleton file is reported.

#include "tests/EngineTest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Worked numbers for the tests: the lid's bone sits at x 1, its default picture is 2 wide and the
// gold one 4. The events of "cycle" are listed out of time order on purpose. "slide" gives no
// duration, so it takes the 1 s of its last key and event.
constexpr std::string_view kChest = R"({
  "bones": [{"name": "root"}, {"name": "lid", "parent": "root", "x": 1}],
  "slots": [{"name": "lid", "bone": "lid", "attachment": "lid", "color": [1, 0.5, 1, 1]}],
  "skins": {
    "default": {"lid": {"lid": {"type": "rect", "width": 2, "height": 2, "color": [1, 1, 0.5, 1]}}},
    "gold": {"lid": {"lid": {"type": "rect", "width": 4, "height": 4}}}
  },
  "animations": {
    "cycle": {"duration": 1,
              "events": [{"time": 0.5, "name": "middle"}, {"time": 0, "name": "start"}, {"time": 1, "name": "end"}]},
    "slide": {"bones": {"lid": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 2}]}},
              "events": [{"time": 1, "name": "slide_end"}]},
    "other": {"duration": 1, "events": [{"time": 0, "name": "other_start"}]}
  }
})";

// Events and cycle ends go into one list, so the tests check their order relative to each other as
// well as their number.
class SkeletonAnimationTest : public EngineTest {
protected:
    // A chest skeleton whose events and cycle ends are written down as "name" and "complete".
    engine::SkeletonAnimation& Chest() {
        WriteContent("Skeleton/Chest.json", kChest);
        auto& chest = Create("Chest").AddComponent<engine::SkeletonAnimation>();
        chest.SetSkeletonData("Skeleton/Chest");
        Listen(chest);
        return chest;
    }
    void Listen(engine::SkeletonAnimation& skeleton) {
        // The listeners belong to a separate object, not to the skeleton, and last as long as that
        // object does. Calling Chest() again adds a new ear for the new chest.
        Recorder& ear = CreateRecorded("Ear");
        skeleton.AddEventListener(ear, [this](engine::TrackEntry* entry, const engine::Event& e) {
            heard.push_back(e.name);
            EXPECT_NE(entry, nullptr);
        });
        skeleton.AddCompleteListener(ear, [this](engine::TrackEntry&) { heard.push_back("complete"); });
    }
    // Frames of exactly `seconds` (binary fractions add up exactly).
    void RunFor(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) engine().RunFrame(seconds);
    }

    // Starts empty for each test, because the test framework makes a new fixture object, but a
    // test that loops over cases has to clear it itself.
    std::vector<std::string> heard;
};

struct PlayCase {
    const char* what;
    bool loop;
    float timeScale;  // of the skeleton; frames are 0.25 s
    int frames;
    std::vector<std::string> heard;
};

}  // namespace

// A frame reports the events from its start up to, but not including, its end. An event exactly on
// the end waits for the next frame, except at the end of a cycle, where it comes at once, followed
// by "complete". So one frame of 0.25 x 10 = 2.5 s gives two whole cycles and the third "start",
// but not the "middle" that lies at exactly 2.5 s.
TEST_F(SkeletonAnimationTest, EventsComeOncePerCrossingInTimeOrderAndAgainEachCycle) {
    const PlayCase cases[] = {
        {"short frames, looping", true, 1, 5, {"start", "middle", "end", "complete", "start"}},
        {"a frame ending exactly on an event and on the end", true, 2, 2, {"start", "middle", "end", "complete"}},
        {"one frame across two and a half cycles", true, 10, 1,
         {"start", "middle", "end", "complete", "start", "middle", "end", "complete", "start"}},
        {"once through, then nothing more", false, 1, 12, {"start", "middle", "end", "complete"}},
        {"once through in one long frame", false, 10, 3, {"start", "middle", "end", "complete"}},
        {"stopped time crosses nothing", true, 0, 10, {}},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        auto& chest = Chest();
        chest.timeScale = c.timeScale;
        chest.SetAnimation(0, "cycle", c.loop);
        RunFor(c.frames, 0.25);
        EXPECT_THAT(heard, ElementsAreArray(c.heard));
        // Chests share the one list, so a chest left playing would add its events to the next
        // case.
        world().Destroy(chest.gameObject());
    }
}

TEST_F(SkeletonAnimationTest, TheEntrysTimeScaleSpeedsItsTrackAlone) {
    auto& chest = Chest();
    chest.SetAnimation(0, "cycle", true)->timeScale = 2;
    RunFor(2, 0.25);
    EXPECT_THAT(heard, ElementsAre("start", "middle", "end", "complete"));
    // Setting the same animation again restarts it from 0. Two frames then reach 0.5 s, exactly
    // where "middle" lies, so that event is still to come and only "start" is heard.
    chest.SetAnimation(0, "cycle", true);  // a new entry plays at its own speed of 1
    heard.clear();
    RunFor(2, 0.25);
    EXPECT_THAT(heard, ElementsAre("start"));
}

// A callback may replace the animation while its events are being reported. What the old one had
// left in that frame is dropped, and the new one reports nothing until the next frame.
TEST_F(SkeletonAnimationTest, AnAnimationStartedByACallbackEndsTheOldOnesReports) {
    auto& chest = Chest();
    chest.AddEventListener(chest, [&](engine::TrackEntry*, const engine::Event& e) {
        if (e.name == "middle") chest.SetAnimation(0, "other", true);
    });
    chest.SetAnimation(0, "cycle", true);
    chest.timeScale = 10;
    RunFor(1, 0.25);  // would cross two and a half cycles of "cycle"
    EXPECT_THAT(heard, ElementsAre("start", "middle"));
    // Back to normal speed, because at 10 the next frame would cross 2.5 s of "other" and report
    // its start three times.
    chest.timeScale = 1;
    RunFor(1, 0.25);
    EXPECT_THAT(heard, ElementsAre("start", "middle", "other_start"));
    EXPECT_EQ(chest.GetCurrent(0)->animationName(), "other");
}

TEST_F(SkeletonAnimationTest, ListenersGoWithTheirOwner) {
    auto& chest = Chest();
    Recorder& other = CreateRecorded("Other");
    int otherHeard = 0;
    chest.AddEventListener(other, [&](engine::TrackEntry*, const engine::Event&) { ++otherHeard; });
    chest.SetAnimation(0, "cycle", true);
    RunFor(1, 0.25);
    // From here on only the ear is listening. The next two frames run to 0.75 s and pass "middle",
    // which the ear hears and the destroyed owner's listener does not, so its count stays at the
    // one "start".
    world().Destroy(other.gameObject());
    RunFor(2, 0.25);
    EXPECT_EQ(otherHeard, 1);
    EXPECT_THAT(heard, ElementsAre("start", "middle"));
}

TEST_F(SkeletonAnimationTest, AOnceThroughAnimationHoldsItsLastPoseAndStops) {
    auto& chest = Chest();
    const engine::TrackEntry* entry = chest.SetAnimation(0, "slide", false);
    EXPECT_FLOAT_EQ(entry->animation().duration, 1);
    RunFor(2, 0.25);
    // Translate keys are added to the bone's setup position: at 0.5 s that is 1 + 2 x 0.5 = 2, and
    // at the end 1 + 2 = 3.
    EXPECT_FLOAT_EQ(chest.skeleton().FindBone("lid")->x, 2);  // setup 1, moved halfway of 2
    // Eight frames make 2 s on an animation of 1 s. Track time stops at 1, the events are not
    // repeated, and the finished entry stays current on its track.
    RunFor(6, 0.25);
    EXPECT_TRUE(entry->isComplete());
    EXPECT_FLOAT_EQ(entry->trackTime(), 1);
    EXPECT_FLOAT_EQ(chest.skeleton().FindBone("lid")->x, 3);
    EXPECT_THAT(heard, ElementsAre("slide_end", "complete"));
    EXPECT_EQ(chest.GetCurrent(0)->animationName(), "slide");
    EXPECT_FALSE(chest.GetCurrent(0)->loop());
}

TEST_F(SkeletonAnimationTest, DrawsItsSlotsPlacedByBoneAndObjectTintedBySkeletonAndSlot) {
    auto& chest = Chest();
    chest.transform().localPosition = {10, 20, 0};
    chest.transform().localScale = {-1, 1, 1};  // mirrored: the lid's bone at x 1 lands left of the object
    chest.color = {0.5f, 1, 1, 0.5f};
    engine::Renderer& renderer = engine().renderer();

    // No frame has run, so this gathers the setup pose, with the lid's single slot giving the four
    // corners of one rectangle.
    renderer.Gather();
    const auto& vertices = renderer.frame().vertices();
    ASSERT_EQ(vertices.size(), 4u);
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        // Worked out per channel: (0.5, 1, 1, 0.5) x (1, 0.5, 1, 1) x (1, 1, 0.5, 1) gives 0.5 in
        // all four.
        EXPECT_EQ(v.color, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));  // skeleton x slot x attachment
    }
    // Around the bone at x 1 the rectangle runs from 0 to 2. Mirrored and moved to the object's x
    // of 10, that becomes 10 down to 8.
    EXPECT_FLOAT_EQ(minX, 8);
    EXPECT_FLOAT_EQ(maxX, 10);

    chest.initialSkinName = "gold";
    // The new skin name is applied by initialising again. The first corner lies to the right of
    // the second because of the mirroring, so the difference is +4, the gold width, and not -4.
    chest.Initialize();
    renderer.Gather();
    EXPECT_FLOAT_EQ(renderer.frame().vertices().front().position.x - renderer.frame().vertices()[1].position.x, 4);

    // A fully transparent skeleton adds no vertices at all, rather than invisible ones.
    chest.color.a = 0;
    renderer.Gather();
    EXPECT_THAT(renderer.frame().vertices(), IsEmpty());
}

TEST_F(SkeletonAnimationTest, MistakesAreReportedWithTheFileAndTheProblem) {
    struct BadFile {
        const char* text;
        const char* problem;
    };
    // Keys are counted from 1 in the messages, and nested mistakes name the way down to them:
    // animation, bone, then the kind of key. The last case lists the corners of a square in
    // crossing order, which makes a bow tie.
    const BadFile cases[] = {
        {R"({"bones": [)", "not valid JSON: [json.exception.parse_error.101]"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "bone 'a': its parent 'b' must be an earlier bone"},
        {R"({"bones": [{"name": "a", "rotaton": 5}]})", "bone 'a': unknown key \"rotaton\""},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "bone 'a': \"x\" must be a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
         "slot 's': no skin has its attachment 'x'"},
        {R"({"animations": {"a": {"duration": 0.5, "events": [{"time": 1, "name": "e"}]}}})",
         "animation 'a': \"duration\" is shorter than its last key or event"},
        {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"rotate": [
             {"time": 1, "angle": 0}, {"time": 0.5, "angle": 1}]}}}}})",
         "animation 'a': bone 'b': rotate: key 2: keys must be in time order"},
        {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"rotate": [
             {"time": 0, "angle": 0, "curve": "wobbly"}]}}}}})",
         "animation 'a': bone 'b': rotate: key 1: unknown curve \"wobbly\""},
        {R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b"}], "skins": {"default": {"s": {"x": {
             "type": "polygon", "points": [[0, 0], [1, 1], [1, 0], [0, 1]]}}}}})",
         "skin 'default': slot 's': attachment 'x': the points must go round a polygon that does not cross itself"},
    };
    int n = 0;
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.problem);
        const std::string path = "Skeleton/Bad" + std::to_string(++n);
        WriteContent(path + ".json", c.text);
        auto& bad = Create("Bad").AddComponent<engine::SkeletonAnimation>();
        bad.SetSkeletonData(path);
        EXPECT_TRUE(log().Contains((contentDir() / (path + ".json")).string() + ": " + c.problem))
            << ::testing::PrintToString(log().captured());
        // Some of these files do define an animation "a", yet it cannot be played: a mistake
        // anywhere rejects the whole skeleton, and callers get null instead of an entry.
        EXPECT_EQ(bad.SetAnimation(0, "a", true), nullptr);
    }
    RunFrames(2);  // they show and play nothing, and do not fall over
    auto& missing = Create("Missing").AddComponent<engine::SkeletonAnimation>();
    missing.SetSkeletonData("Skeleton/Nowhere");
    // With no file to point at, the message gives the content name that was asked for instead of a
    // full path.
    EXPECT_TRUE(log().Contains("no skeleton \"Skeleton/Nowhere\""));
}
