// Game time: fixed physics steps of 0.02 s in scaled time, the time scale, and the clamp on
// long frames.

#include "tests/EngineTest.h"

#include "engine/core/Time.h"

#include <gmock/gmock.h>

namespace {

// Counts the steps and remembers what Time said inside them.
class StepCounter final : public engine::Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    // A delta of -1 means that the method has not run yet; later each call overwrites it, so only
    // the last value is kept.
    float fixedDelta = -1;
    float updateDelta = -1;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = engine::Time::deltaTime();
    }
    void Update() override {
        ++updates;
        updateDelta = engine::Time::deltaTime();
    }
};

// One run of equal frames and what it must add up to. frameTime is in real seconds, before the
// clamp and the time scale; time is the scaled result and unscaledTime the real one.
struct TimeCase {
    const char* what;
    double timeScale;
    int frames;
    double frameTime;
    int fixedSteps;
    double time;
    double unscaledTime;
};

}  // namespace

using EngineTime = EngineTest;

TEST_F(EngineTime, FixedStepsFollowScaledTime) {
    // The clamp comes before the scale: a 2 s frame at half speed is cut to 1/3 s, then halved to
    // 1/6 s, which holds 8 whole steps of 0.02 s. Scaling first would give 1 s, cut to 1/3 s, and
    // 16 steps. Unscaled time still counts the full 2 s.
    const TimeCase cases[] = {
        {"one second at 60 frames/s", 1.0, 60, 1.0 / 60, 50, 1.0, 1.0},
        {"ten seconds at 60 frames/s", 1.0, 600, 1.0 / 60, 500, 10.0, 10.0},
        {"one second at 30 frames/s", 1.0, 30, 1.0 / 30, 50, 1.0, 1.0},
        {"frames of exactly one step", 1.0, 50, 0.02, 50, 1.0, 1.0},
        {"half speed", 0.5, 60, 1.0 / 60, 25, 0.5, 1.0},
        {"double speed", 2.0, 60, 1.0 / 60, 100, 2.0, 1.0},
        {"stopped", 0.0, 60, 1.0 / 60, 0, 0.0, 1.0},
        {"a long hitch is clamped to a third of a second", 1.0, 1, 1.0, 16, 1.0 / 3, 1.0},
        {"a clamped hitch at half speed", 0.5, 1, 2.0, 8, 1.0 / 6, 2.0},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case starts the clock and the frame count at zero.
        engine::Engine fresh(Options());
        auto& counter = fresh.world().CreateObject("Clock").AddComponent<StepCounter>();
        engine::Time::SetTimeScale(static_cast<float>(c.timeScale));
        fresh.RunFrames(c.frames, c.frameTime);
        // The count is exact, so rounding in the sum of many 1/60 s frames must not cost the last
        // step.
        EXPECT_EQ(counter.fixedSteps, c.fixedSteps);
        EXPECT_EQ(counter.updates, c.frames);
        EXPECT_NEAR(fresh.clock().time, c.time, 1e-9);
        EXPECT_NEAR(fresh.clock().unscaledTime, c.unscaledTime, 1e-9);
        EXPECT_EQ(engine::Time::frameCount(), static_cast<std::uint64_t>(c.frames));
    }
}

TEST_F(EngineTime, DeltaTimeIsTheStepInFixedUpdateAndTheScaledFrameInUpdate) {
    auto& counter = Create("Clock").AddComponent<StepCounter>();
    engine::Time::SetTimeScale(0.5f);
    engine().RunFrame(0.1);
    EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(counter.updateDelta, 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);

    engine::Time::SetTimeScale(0);
    engine().RunFrame(0.1);
    EXPECT_FLOAT_EQ(counter.updateDelta, 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
    // Only the first frame moved scaled time, by 0.1 * 0.5; the stopped one added to unscaled time
    // alone.
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.2f);

    engine::Time::SetTimeScale(-3);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "time never runs backwards";
}

TEST_F(EngineTime, StepsResumeWhereTheyStoppedAfterAPause) {
    auto& counter = Create("Clock").AddComponent<StepCounter>();
    RunFrames(30);  // 0.5 s: 25 steps
    engine::Time::SetTimeScale(0);
    RunFrames(120);
    EXPECT_EQ(counter.fixedSteps, 25);
    engine::Time::SetTimeScale(1);
    // Another 0.5 s gives just 25 more steps: the two seconds of pause are not caught up.
    RunFrames(30);
    EXPECT_EQ(counter.fixedSteps, 50);
    EXPECT_EQ(counter.updates, 180) << "frames go on while the game is paused";
}
