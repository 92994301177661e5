/*
 * Exercises timers, label blinks, animation progress, child search, singletons and raised events,
 * mostly by starting the lobby scene, making a call and counting frames. Expected times rest on
 * sixty frames to a second, so 0.1 s is six frames. Watch turns a label's colour into runs of
 * equal frames, which a test compares in one go. The animation test instead writes its own
 * controller and skeleton files and steps the engine by chosen lengths of time.
 */
#include "../GameTest.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/StringHash.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/core/Singleton.h"
#include "game/core/UtilsEx.h"

#include <stop_token>
#include <vector>

namespace {

using UtilsEx::TimerCommon;

class UtilsExTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("LobbyScene");
    }

    // The label's colours frame by frame, each run of equal frames once, with its length.
    struct Run {
        engine::Color color;
        int frames;
        friend bool operator==(const Run&, const Run&) = default;
    };
    std::vector<Run> Watch(const engine::Text& label, int frames) {
        std::vector<Run> runs;
        for (int i = 0; i < frames; ++i) {
            // A new run starts at zero frames because the next statement counts the current frame,
            // whether the run is new or not. The colour is read before the frame runs, so the
            // first entry is what a blink sets on being started.
            if (runs.empty() || !(runs.back().color == label.color)) runs.push_back({label.color, 0});
            ++runs.back().frames;
            RunFrame();
        }
        return runs;
    }
    static constexpr engine::Color kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};
    // Red and white three times, 0.1 s (six frames) each, then white.
    const std::vector<Run> kThreeBlinks{{kRed, 6}, {kWhite, 6}, {kRed, 6}, {kWhite, 6}, {kRed, 6}, {kWhite, 30}};
};

TEST_F(UtilsExTest, TimedCallbacksCountGameTimeAndHaltWhilePaused) {
    int fired = 0;
    engine::Time::SetTimeScale(0);
    TimerCommon::CallWaitForSeconds(0.5f, [&] { ++fired; });
    RunFrames(120);
    EXPECT_EQ(fired, 0);
    engine::Time::SetTimeScale(1);
    // 0.5 s is 30 frames: 29 fall short and 31 are past it, which leaves the exact frame open.
    RunFrames(29);
    EXPECT_EQ(fired, 0);
    RunFrames(2);
    EXPECT_EQ(fired, 1);
    RunFrames(60);
    EXPECT_EQ(fired, 1);
}

TEST_F(UtilsExTest, TimedCallbacksOutliveTheirRequesterAndTheScene) {
    int fired = 0;
    engine::GameObject& requester = Create("Requester");
    TimerCommon::CallWaitForSeconds(0.2f, [&] { ++fired; });
    // Adding 10 rather than 1 makes the sum tell which callbacks have run: 10 is this one alone,
    // 11 is both.
    TimerCommon::CallWaitForOneFrame([&] { fired += 10; });
    world().Destroy(requester);
    Managers::Scene().ChangeScene(EnumTypes::SceneType::TitleScene);
    RunFrame();
    EXPECT_EQ(fired, 10);
    RunFrames(12);
    EXPECT_EQ(fired, 11);
    EXPECT_EQ(CountNamed("@TimerCommon"), 1);
}

TEST_F(UtilsExTest, ABlinkTurnsALabelRedAndWhiteThreeTimesInGameTimeAndSparesAGoneLabel) {
    engine::GameObject& screen = Create("Screen");
    auto& label = Create("Price", &screen).AddComponent<engine::Text>();
    // Neither red nor white, so the runs show that the blink colours the label from the first
    // frame and ends in white, not in the colour it found.
    label.color = {0.2f, 0.2f, 0.2f, 1};
    screen.AddComponent<Recorder>().StartCoroutine(UtilsEx::UI_CoBlinkText(label));
    EXPECT_EQ(Watch(label, 60), kThreeBlinks);

    // The coroutine belongs to the screen, not to the label, so it lives on when the label is
    // destroyed below and has to notice the loss itself.
    screen.GetComponent<Recorder>()->StartCoroutine(UtilsEx::UI_CoBlinkText(label));
    engine::Time::SetTimeScale(0);  // game time halts, and the blink with it
    EXPECT_EQ(Watch(label, 20), (std::vector<Run>{{kRed, 20}}));
    engine::Time::SetTimeScale(1);
    world().Destroy(label.gameObject());
    RunFrames(60);
}

TEST_F(UtilsExTest, ACancellableBlinkGoesOnWhileTheGameIsPausedAndStopsWhiteWhenCancelled) {
    auto& label = Create("Price").AddComponent<engine::Text>();
    engine::Time::SetTimeScale(0);  // as under an offer
    std::stop_source blink;
    UtilsEx::UI_BlinkTextAsync(blink.get_token(), label);
    EXPECT_EQ(Watch(label, 60), kThreeBlinks);
    EXPECT_FALSE(log().Contains("Blinking was cancelled."));

    std::stop_source again;
    UtilsEx::UI_BlinkTextAsync(again.get_token(), label);
    EXPECT_EQ(Watch(label, 9), (std::vector<Run>{{kRed, 6}, {kWhite, 3}}));
    // Nine frames have been watched; three more complete the white run and turn the label red, so
    // the white seen after the stop comes from the cancelling.
    RunFrames(3);  // red again
    again.request_stop();
    // No frame runs between the request and these checks: the stop has to take effect inside
    // request_stop.
    EXPECT_EQ(label.color, kWhite);
    EXPECT_TRUE(log().Contains("Blinking was cancelled."));
    std::stop_source next;  // started at once: the cancelled one leaves it alone
    UtilsEx::UI_BlinkTextAsync(next.get_token(), label);
    EXPECT_EQ(Watch(label, 60), kThreeBlinks);
}

class AnimationCompleteTest : public GameFixtureTest {};

TEST_F(AnimationCompleteTest, OnlyTheGivenStatePlayedFarEnoughCountsAsComplete) {
    // Swing leaves for idle only at exitTime 2, two full plays, so it is still the current state
    // when its progress passes 0.99.
    WriteContent("Animators/Swing.json", R"({"triggers": ["triggerSwing"], "states": [
        {"name": "idle", "motion": "idle", "loop": true},
        {"name": "swing", "motion": "swing", "transitions": [{"to": "idle", "exitTime": 2}]}],
        "anyState": [{"to": "swing", "trigger": "triggerSwing"}]})");
    WriteContent("Skeleton/Swing.json", R"({"animations": {"idle": {"duration": 1}, "swing": {"duration": 1}}})");
    engine::GameObject& hero = Create("Hero");
    Create("Body", &hero).AddComponent<engine::SkeletonAnimation>().SetSkeletonData("Skeleton/Swing");
    auto& animator = hero.AddComponent<engine::Animator>();
    animator.SetController("Animators/Swing");
    const auto swing = engine::StringToHash("swing");

    EXPECT_FALSE(UtilsEx::IsAnimationCompleteByHash(nullptr, swing, 0));
    engine().RunFrames(90);  // idle, however long
    EXPECT_FALSE(UtilsEx::IsAnimationCompleteByHash(&animator, swing, 0.5f));
    EXPECT_TRUE(UtilsEx::IsAnimationCompleteByHash(&animator, engine::StringToHash("idle"), 0.5f));

    animator.SetTrigger(engine::StringToHash("triggerSwing"));
    engine().RunFrame(0.25);  // enters it
    engine().RunFrame(0.25);
    EXPECT_FALSE(UtilsEx::IsAnimationCompleteByHash(&animator, swing, 0.99f));
    EXPECT_TRUE(UtilsEx::IsAnimationCompleteByHash(&animator, swing, 0.25f));
    // With the quarter after the entering frame, these three make a full second of a one-second
    // animation: past 0.99 and short of the exit at 2. Quarters add up exactly in binary, so no
    // rounding blurs the limit.
    for (int quarter = 0; quarter < 3; ++quarter) engine().RunFrame(0.25);
    EXPECT_TRUE(UtilsEx::IsAnimationCompleteByHash(&animator, swing, 0.99f));
    // A threshold of 0 would pass for any progress, so the false comes from the state not being
    // idle.
    EXPECT_FALSE(UtilsEx::IsAnimationCompleteByHash(&animator, engine::StringToHash("idle"), 0));
}

TEST_F(UtilsExTest, FindChildLooksDeeperOnlyWhenRecursive) {
    engine::GameObject& root = Create("Root");
    engine::GameObject& child = Create("Child", &root);
    engine::GameObject& grandchild = Create("Deep", &child);
    grandchild.AddComponent<Recorder>();
    engine::GameObject& hidden = Create("Hidden", &child);
    hidden.SetActive(false);

    EXPECT_EQ(UtilsEx::FindChild(root, "Child"), &child);
    EXPECT_EQ(UtilsEx::FindChild(root, "Deep"), nullptr);
    EXPECT_EQ(UtilsEx::FindChild(root, "Deep", true), &grandchild);
    // An inactive object is passed over unless the fourth argument asks for it, even if the search
    // is deep enough.
    EXPECT_EQ(UtilsEx::FindChild(root, "Hidden", true), nullptr);
    EXPECT_EQ(UtilsEx::FindChild(root, "Hidden", true, true), &hidden);
    EXPECT_EQ(UtilsEx::FindChild(root, "", false), &child);
    EXPECT_EQ(UtilsEx::FindChild<Recorder>(root, "Deep"), nullptr);
    EXPECT_EQ(UtilsEx::FindChild<Recorder>(root, "Deep", true), grandchild.GetComponent<Recorder>());
    EXPECT_EQ(UtilsEx::FindChild<Recorder>(root, "", true), grandchild.GetComponent<Recorder>());
    EXPECT_EQ(&UtilsEx::GetOrAddComponent<Recorder>(grandchild), grandchild.GetComponent<Recorder>());
}

class Registry final : public Singleton<Registry> {};

TEST_F(UtilsExTest, ASingletonIsFoundOrMadeOnceAndASecondOneRemovesItself) {
    Registry* first = Registry::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "(anonymous namespace)::Registry");
    EXPECT_EQ(Registry::Instance(), first);
    engine::GameObject& second = Create("Second");
    // The newcomer's whole object goes at once, not just its component, and no frame is needed for
    // it.
    second.AddComponent<Registry>();
    EXPECT_FALSE(second.IsAlive());
    Managers::Scene().ChangeScene(EnumTypes::SceneType::TitleScene);
    RunFrame();
    EXPECT_EQ(Registry::Instance(), first);
}

TEST_F(UtilsExTest, AGameEventReachesEnabledListenersFromTheLastToTheFirst) {
    auto event = std::make_shared<GameEvent>();
    std::vector<std::string> heard;
    for (const char* name : {"A", "B", "C"}) {
        engine::GameObject& object = Create(name);
        // Kept off until event and response are in place, so the listener is first enabled with
        // both set.
        object.SetActive(false);
        auto& listener = object.AddComponent<GameEventListener>();
        listener.EventSO = event;
        listener.Response.Add(listener, [&heard, name] { heard.push_back(name); });
        object.SetActive(true);
    }
    world().Find("B")->SetActive(false);
    event->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "A"}));
}

}  // namespace
