// Coroutines: "over several frames" with waits for the next frame, game seconds, real
// seconds and conditions; owned by a component and stopped with it.

#include "tests/EngineTest.h"

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Counts how many coroutine frames holding one of these were freed.
struct FrameGuard {
    // Points at a counter in the Script that runs the coroutine. The guard is a local of the
    // coroutine, so its destructor runs when the body ends or when a suspended frame is destroyed.
    // The Script must still be in memory at that moment.
    int* freed;
    ~FrameGuard() { ++*freed; }
};

// Notes go into the same list as the component messages, so a test can see where in the frame a
// coroutine ran. The step "walk 1" made in frame 2 reads "walk 1@2".
void Note(const std::string& text) {
    enginetest::RecordedMessages().push_back(text + "@" + std::to_string(engine::Time::frameCount()));
}

// Scripts a test starts on its object; each writes "<what>@<frame>" to the recorded messages.
class Script final : public engine::Component {
public:
    int freed = 0;
    bool gate = false;
    int checks = 0;

    // The name is taken by value so that it is copied into the coroutine frame. A reference to a
    // temporary would dangle once the coroutine had waited for the first time.
    engine::Coroutine Frames(std::string name, int count) {
        FrameGuard guard{&freed};
        Note(name + " begins");
        for (int i = 1; i <= count; ++i) {
            co_await engine::NextFrame{};
            Note(name + " " + std::to_string(i));
        }
    }
    engine::Coroutine Seconds(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        Note("game seconds");
    }
    engine::Coroutine RealSeconds(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        Note("real seconds");
    }
    engine::Coroutine Gate() {
        co_await engine::WaitUntil{[this] {
            // Counting inside the condition shows how often the scheduler asks, apart from whether
            // the gate is open.
            ++checks;
            return gate;
        }};
        Note("gate open");
    }
    engine::Coroutine Outer() {
        Note("outer begins");
        StartCoroutine(Frames("inner", 2));
        Note("outer goes on");
        co_await engine::NextFrame{};
        Note("outer 1");
    }
    engine::Coroutine DestroySelf() {
        FrameGuard guard{&freed};
        co_await engine::NextFrame{};
        Note("destroying");
        // The object is destroyed by a coroutine that is running on it. The body goes on up to its
        // next wait, and the last note must never appear.
        gameObject().world().Destroy(gameObject());
        Note("after destroy");  // the object is still in memory until the end of the frame
        co_await engine::NextFrame{};
        Note("resumed after destroy");
    }
    engine::Coroutine StopSelf() {
        FrameGuard guard{&freed};
        co_await engine::NextFrame{};
        // Stopping doesn't cut off the running body: the note after it is still written, and the
        // coroutine ends at the following wait.
        StopAllCoroutines();
        Note("stopped itself");
        co_await engine::NextFrame{};
        Note("resumed after stop");
    }
};

}  // namespace

class EngineCoroutines : public EngineTest {
protected:
    // The Recorder gives the tests frame messages to compare the notes with, and a place for
    // hooks. Clearing at the end drops what creation sent, so a test starts with an empty record.
    Script& NewScript(const std::string& name = "Hero", engine::GameObject* parent = nullptr) {
        engine::GameObject& object = Create(name, parent);
        object.AddComponent<Recorder>();
        Script& script = object.AddComponent<Script>();
        ClearRecorded();
        return script;
    }
    std::vector<std::string> Notes() const {
        std::vector<std::string> notes;
        // The '@' tells notes from component messages such as "Hero.Update", which have none.
        for (const std::string& m : messages())
            if (m.find('@') != std::string::npos) notes.push_back(m);
        return notes;
    }
};

TEST_F(EngineCoroutines, RunAtOnceToTheFirstWaitThenOncePerFrameBetweenUpdateAndLateUpdate) {
    Script& script = NewScript();
    // This frame takes the Start message out of the way and moves the count to 1, which is why the
    // coroutine begins "@1".
    RunFrame();
    ClearRecorded();

    const engine::CoroutineId id = script.StartCoroutine(script.Frames("walk", 2));
    EXPECT_THAT(messages(), ElementsAre("walk begins@1"));
    EXPECT_TRUE(engine().coroutines().IsRunning(id));

    RunFrame();
    EXPECT_THAT(messages(), ElementsAre("walk begins@1", "Hero.Update", "walk 1@2", "Hero.LateUpdate"));
    // Three more frames are run though only one step is left, so an extra resume after the end
    // would show up.
    RunFrames(3);
    EXPECT_THAT(Notes(), ElementsAre("walk begins@1", "walk 1@2", "walk 2@3"));
    EXPECT_FALSE(engine().coroutines().IsRunning(id));
    EXPECT_EQ(script.freed, 1);
}

TEST_F(EngineCoroutines, ACoroutineStartedInsideAnotherRunsToItsWaitFirst) {
    Script& script = NewScript();
    script.StartCoroutine(script.Outer());
    RunFrames(3);
    // Before any frame the count is 0. In frame 1 the outer coroutine resumes first, although the
    // inner one reached its wait earlier: they go in the order they were started.
    EXPECT_THAT(Notes(), ElementsAre("outer begins@0", "inner begins@0", "outer goes on@0", "outer 1@1", "inner 1@1",
                                     "inner 2@2"));
    EXPECT_EQ(script.freed, 1);
}

TEST_F(EngineCoroutines, WaitForSecondsCountsGameTime) {
    struct Case {
        float seconds;
        int frame;  // at 60 frames/s, started before the first frame
    };
    // The frame is seconds times 60: 0.5 gives 30 and 2 gives 120. A wait of 0 still lasts until
    // the next frame. Values such as 0.1 aren't exact in a float, and the rounding must not cost a
    // frame.
    for (const Case c : {Case{0.5f, 30}, Case{0.1f, 6}, Case{1.0f / 60, 1}, Case{0.0f, 1}, Case{2.0f, 120}}) {
        SCOPED_TRACE(c.seconds);
        // Each case has its own engine, so its count starts at 0 and the note can be compared with
        // the frame directly. The object is made in that engine's world, not in the fixture's.
        engine::Engine fresh(Options());
        ClearRecorded();
        auto& script = fresh.world().CreateObject("Hero").AddComponent<Script>();
        script.StartCoroutine(script.Seconds(c.seconds));
        fresh.RunFrames(200);
        EXPECT_THAT(Notes(), ElementsAre("game seconds@" + std::to_string(c.frame)));
    }
}

TEST_F(EngineCoroutines, GameTimeWaitsHoldWhileTimeIsStoppedAndRealTimeWaitsDoNot) {
    Script& script = NewScript();
    script.StartCoroutine(script.Seconds(0.5f));
    script.StartCoroutine(script.RealSeconds(0.5f));
    RunFrames(15);  // 0.25 s
    // Half of the game wait is over at this point. The real one goes on through the stopped frames
    // and ends at frame 30.
    engine::Time::SetTimeScale(0);
    RunFrames(60);
    EXPECT_THAT(Notes(), ElementsAre("real seconds@30"));

    engine::Time::SetTimeScale(1);
    // The count stands at 75 and 0.25 game seconds are left, which is 15 frames, so the wait ends
    // at frame 90.
    RunFrames(30);
    EXPECT_THAT(Notes(), ElementsAre("real seconds@30", "game seconds@90"));
}

TEST_F(EngineCoroutines, HalfSpeedDoublesAGameTimeWait) {
    Script& script = NewScript();
    engine::Time::SetTimeScale(0.5f);
    script.StartCoroutine(script.Seconds(0.5f));
    script.StartCoroutine(script.RealSeconds(0.5f));
    // At half speed a frame adds 1/120 of a game second, so 0.5 seconds take 60 frames, while real
    // time still needs 30.
    RunFrames(70);
    EXPECT_THAT(Notes(), ElementsAre("real seconds@30", "game seconds@60"));
}

TEST_F(EngineCoroutines, WaitUntilChecksOncePerFrameAfterUpdate) {
    Script& script = NewScript();
    auto* recorder = script.GetComponent<Recorder>();
    script.StartCoroutine(script.Gate());
    RunFrames(5);
    // Five frames give five checks, so the condition isn't tried when the coroutine is started.
    EXPECT_EQ(script.checks, 5);
    EXPECT_THAT(Notes(), IsEmpty());

    recorder->on["Update"] = [&] { script.gate = true; };
    RunFrame();
    EXPECT_THAT(Notes(), ElementsAre("gate open@6")) << "set in Update, seen in the same frame";
    RunFrames(3);
    // The sixth check let the coroutine finish, and a finished one isn't asked again in the three
    // frames after it.
    EXPECT_EQ(script.checks, 6);
}

TEST_F(EngineCoroutines, StopCoroutineStopsThatOneOnly) {
    Script& script = NewScript();
    const engine::CoroutineId walk = script.StartCoroutine(script.Frames("walk", 3));
    script.StartCoroutine(script.Frames("talk", 3));
    RunFrame();
    script.StopCoroutine(walk);
    EXPECT_FALSE(engine().coroutines().IsRunning(walk));
    RunFrames(4);
    EXPECT_THAT(Notes(), ElementsAre("walk begins@0", "talk begins@0", "walk 1@1", "talk 1@1", "talk 2@2", "talk 3@3"));
    // One frame is freed by the stop and the other when "talk" runs to its end.
    EXPECT_EQ(script.freed, 2) << "the stopped coroutine's frame is freed too";
}

// A coroutine belongs to its component: what happens to the component or its object decides
// whether it goes on.
TEST_F(EngineCoroutines, OwnersThatGoAwayTakeTheirCoroutinesWithThem) {
    struct Case {
        const char* what;
        std::function<void(Script&)> act;
        bool goesOn;
    };
    const Case cases[] = {
        {"the object is destroyed", [this](Script& s) { world().Destroy(s.gameObject()); }, false},
        {"the component alone is destroyed", [this](Script& s) { world().Destroy(s); }, false},
        {"the object is deactivated", [](Script& s) { s.gameObject().SetActive(false); }, false},
        {"the parent is deactivated",
         [](Script& s) { s.transform().parent()->gameObject().SetActive(false); }, false},
        {"StopAllCoroutines", [](Script& s) { s.StopAllCoroutines(); }, false},
        {"the component is disabled", [](Script& s) { s.SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& parent = Create("Parent");
        Script& script = NewScript("Hero", &parent);
        script.StartCoroutine(script.Frames("walk", 3));
        RunFrame();
        c.act(script);
        // Nothing has been freed yet, as no frame ran since the act, so the script can still be
        // read. Only the case that switches off the object itself comes in here; under an inactive
        // parent its own flag is still true.
        if (script.gameObject().IsAlive() && !script.gameObject().activeSelf()) {
            RunFrame();
            script.gameObject().SetActive(true);  // coming back does not bring the coroutine back
        }
        RunFrames(4);
        // "walk begins", "walk 1", and the other two steps only if it went on.
        EXPECT_EQ(Notes().size(), c.goesOn ? 4u : 2u) << ::testing::PrintToString(Notes());
        // Takes Hero along, so the next round finds no leftovers. NewScript clears the record
        // again before the next notes are counted.
        world().Destroy(parent);
        RunFrame();
    }
}

TEST_F(EngineCoroutines, ACoroutineMayDestroyItsOwnObject) {
    Script& script = NewScript();
    // Starts at -1 so that a hook that never ran can't be mistaken for a coroutine that wasn't
    // freed, which would read 0.
    int freed = -1;
    script.GetComponent<Recorder>()->on["OnDestroy"] = [&] { freed = script.freed; };
    script.StartCoroutine(script.DestroySelf());
    RunFrame();
    EXPECT_THAT(messages(), ElementsAre("Hero.Start", "Hero.Update", "destroying@1", "after destroy@1",
                                        "Hero.OnDisable", "Hero.OnDestroy"));
    EXPECT_EQ(freed, 1) << "the coroutine frame goes before the component";
    RunFrames(3);
    EXPECT_EQ(world().Find("Hero"), nullptr);
    EXPECT_THAT(Notes(), ElementsAre("destroying@1", "after destroy@1"));
}

TEST_F(EngineCoroutines, ACoroutineMayStopItself) {
    Script& script = NewScript();
    script.StartCoroutine(script.StopSelf());
    RunFrames(4);
    EXPECT_THAT(Notes(), ElementsAre("stopped itself@1"));
    EXPECT_EQ(script.freed, 1);
}

TEST_F(EngineCoroutines, AnInactiveObjectCannotStartOne) {
    Script& script = NewScript();
    script.gameObject().SetActive(false);
    // The refusal is told by the id 0. The body hadn't begun, so its guard was never made and the
    // counter stays at 0.
    EXPECT_EQ(script.StartCoroutine(script.Frames("walk", 1)), 0u);
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_EQ(script.freed, 0) << "it never ran";
    EXPECT_TRUE(log().Contains("coroutine not started: object 'Hero' is inactive"));
}
