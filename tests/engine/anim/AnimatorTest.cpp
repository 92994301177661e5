// The animator: parameters, transitions on triggers and exit time, normalised time, Rebind and
// Play, state behaviours, frame clips, and how a bad controller file is reported.

#include "tests/EngineTest.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/StringHash.h"
#include "engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The numbers the tests trace come from here. "attack" leaves by itself at exit time 1, "hit"
// leaves for idle only on triggerRecover, and "charge" has no transition of its own, so its time
// can run past 1. The anyState entries let a trigger start attack, hit or charge from whichever
// state is current. Only idle and attack carry the Diary behaviour, so hit and charge leave no
// entries.
constexpr std::string_view kFighter = R"({
  "triggers": ["triggerAttack", "triggerHit", "triggerRecover", "triggerCharge"],
  "floats": {"paramAttackSpeed": 1},
  "states": [
    {"name": "idle", "loop": true, "behaviours": ["Diary"]},
    {"name": "attack", "motion": "attack", "speedParameter": "paramAttackSpeed", "behaviours": ["Diary"],
     "transitions": [{"to": "idle", "exitTime": 1}]},
    {"name": "hit", "motion": "hit", "transitions": [{"to": "idle", "trigger": "triggerRecover"}]},
    {"name": "charge", "motion": "attack", "speed": 2, "speedParameter": "paramAttackSpeed"}
  ],
  "anyState": [
    {"to": "attack", "trigger": "triggerAttack"},
    {"to": "hit", "trigger": "triggerHit"},
    {"to": "charge", "trigger": "triggerCharge"}
  ]
})";

// The keys match the "motion" names in the controller, which is how a state gets its length: 1 s
// for attack and charge, 0.5 s for hit.
constexpr std::string_view kFighterSkeleton = R"({
  "animations": {"attack": {"duration": 1}, "hit": {"duration": 0.5}}
})";

// One list for the whole process, because the behaviours are registered by type and hold no
// pointer to the test. It outlives each test, so SetUp has to empty it.
std::vector<std::string>& Diary() {
    static std::vector<std::string> entries;
    return entries;
}

// Writes down what its state goes through.
class DiaryBehaviour final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s) override { Note("enter", s); }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& s) override { Note("update", s); }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& s) override { Note("exit", s); }

private:
    static void Note(std::string_view what, const engine::AnimatorStateInfo& s) {
        // The name is copied into a string of its own, giving entries such as "enter idle" that
        // stay valid after the animator is gone.
        Diary().push_back(std::string(what) + " " + std::string(s.name));
    }
};

// Hears the frame clips' events.
class Ear final : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const engine::Event& e) override { heard.push_back(e.name); }
};

// Drives the animator in frames of 0.125 s, a binary fraction, so that eight of them make exactly
// 1 s and the tests can expect a transition in one particular frame.
class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Diary().clear();
        // Must come before a controller naming "Diary" is set, since a controller with an
        // unregistered behaviour is reported and not used. This call also creates the engine, so
        // the tests write their content after the engine exists.
        engine().animations().behaviours().Register<DiaryBehaviour>("Diary");
    }

    // The fighter's animator, with its skeleton on a child.
    engine::Animator& Fighter() {
        // Both files must exist before SetSkeletonData and SetController name them. Calling this
        // again in one test rewrites the same files and makes a second, separate fighter.
        WriteContent("Animators/Fighter.json", kFighter);
        WriteContent("Skeleton/Fighter.json", kFighterSkeleton);
        auto& fighter = Create("Fighter");
        Create("Body", &fighter).AddComponent<engine::SkeletonAnimation>().SetSkeletonData("Skeleton/Fighter");
        auto& animator = fighter.AddComponent<engine::Animator>();
        animator.SetController("Animators/Fighter");
        return animator;
    }
    void RunFor(int frames, double seconds = 0.125) {
        for (int i = 0; i < frames; ++i) engine().RunFrame(seconds);
    }
    // Compares hashes, so it also holds for a state the animator has just been put in by Play or
    // Rebind, before another frame runs.
    static bool In(const engine::Animator& a, std::string_view state) {
        return a.currentState().shortNameHash == engine::StringToHash(state);
    }
};

}  // namespace

// The frame that takes a transition leaves the new state at time 0; time starts to add up with the
// frame after it.
TEST_F(AnimatorTest, ATriggerLeadsToItsStateAndExitTimeBringsItBack) {
    auto& animator = Fighter();
    RunFor(1);
    EXPECT_TRUE(In(animator, "idle"));
    animator.SetTrigger(engine::StringToHash("triggerAttack"));
    RunFor(1);
    EXPECT_TRUE(In(animator, "attack"));
    EXPECT_EQ(animator.currentState().name, "attack");
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0);
    EXPECT_FLOAT_EQ(animator.currentState().length, 1);  // from the skeleton on the child
    // Seven frames bring the attack to 0.875, short of its exit time. The eighth reaches exactly
    // 1, and the way back to idle is taken within that same frame.
    RunFor(7);
    EXPECT_TRUE(In(animator, "attack"));
    RunFor(1);
    EXPECT_TRUE(In(animator, "idle"));
}

// Normalised time is elapsed time x state speed x parameter / length. Four frames of charge at
// parameter 1 give 0.5 s x 2 x 1 / 1 = 1, and eight give 2. The cases that reach 1 or more use
// charge, which has no exit; attack would return to idle at 1, so its case stops at 3 x 0.125 x 2
// = 0.75.
TEST_F(AnimatorTest, NormalisedTimeIsElapsedTimesSpeedOverLengthAndGoesPastOne) {
    struct Case {
        const char* what;
        const char* trigger;
        float attackSpeed;
        int frames;  // of 0.125 s after the state began
        float normalizedTime;
    };
    const Case cases[] = {
        {"speed 2: the end after half the clip", "triggerCharge", 1, 4, 1},
        {"speed 2: twice through after the whole clip", "triggerCharge", 1, 8, 2},
        {"speed 2 x parameter 0.5", "triggerCharge", 0.5f, 4, 0.5f},
        {"parameter 2 on a state of speed 1", "triggerAttack", 2, 3, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& animator = Fighter();
        animator.SetFloat("paramAttackSpeed", c.attackSpeed);
        animator.SetTrigger(c.trigger);
        // This frame only takes the trigger and enters the state at time 0, so it is kept apart
        // from the frames the case counts.
        RunFor(1);
        RunFor(c.frames);
        EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, c.normalizedTime);
        // The reported speed is the product of the state's own speed and its parameter, not the
        // state's speed alone: charge at parameter 0.5 reports 2 x 0.5 = 1.
        EXPECT_FLOAT_EQ(animator.currentState().speed, (std::string_view(c.trigger) == "triggerCharge" ? 2 : 1) * c.attackSpeed);
        // The engine lives on through all the cases, so without this the earlier fighters would
        // stay in the world beside the new one.
        world().Destroy(animator.gameObject());
    }
}

// triggerRecover is set while idle, where no transition asks for it, and survives ten frames. When
// triggerHit then leads to hit, the waiting triggerRecover brings the animator back one frame
// later, which uses it up. The second hit therefore has nothing to leave on and lasts.
TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionUsesIt) {
    auto& animator = Fighter();
    animator.SetTrigger("triggerRecover");  // only the hit state leaves on it
    RunFor(10);
    EXPECT_TRUE(In(animator, "idle"));
    animator.SetTrigger("triggerHit");
    RunFor(1);
    EXPECT_TRUE(In(animator, "hit"));  // one transition per frame
    RunFor(1);
    EXPECT_TRUE(In(animator, "idle"));
    animator.SetTrigger("triggerHit");
    RunFor(3);
    EXPECT_TRUE(In(animator, "hit"));  // the recovery was used up
}

TEST_F(AnimatorTest, RebindReturnsToTheStartAndPlayGoesStraightToAState) {
    auto& animator = Fighter();
    animator.SetFloat("paramAttackSpeed", 3);
    animator.SetTrigger("triggerAttack");
    RunFor(2);
    // Left pending on purpose: no frame runs between this and Rebind, so an animator that kept its
    // triggers would go to hit in the next frame.
    animator.SetTrigger("triggerHit");
    animator.Rebind();
    EXPECT_TRUE(In(animator, "idle"));
    RunFor(3);
    EXPECT_TRUE(In(animator, "idle"));  // the pending trigger went too
    animator.SetTrigger("triggerAttack");
    // The first frame enters attack and the second adds 0.125 s x 1 / 1 s = 0.125. Had the
    // parameter kept its value of 3, the result would be 0.375.
    RunFor(2);
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.125f);  // and the speed is 1 again

    animator.Play("hit");
    EXPECT_TRUE(In(animator, "hit"));
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0);
    // After Play the next frame still leaves the state at time 0, and only the second adds time.
    // That is 0.125 / 0.5 = 0.25; if both frames counted it would be 0.5.
    RunFor(2);
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.25f);  // 0.125 s of 0.5
}

TEST_F(AnimatorTest, BehavioursHearEnterThenEachUpdateThenExit) {
    auto& animator = Fighter();
    // Each frame adds 0.125 x 4 = 0.5 of the clip, so the attack reaches its exit time with its
    // second update.
    animator.SetFloat("paramAttackSpeed", 4);  // the attack ends after 0.25 s
    RunFor(2);
    animator.SetTrigger("triggerAttack");
    RunFor(3);
    // The frame that enters a state does not update it, which is why the first two frames give a
    // single "update idle". A frame that leaves a state updates it first, then exits it, then
    // enters the next, so the last update of attack comes before its exit.
    EXPECT_THAT(Diary(), ElementsAre("enter idle", "update idle",                   //
                                     "update idle", "exit idle", "enter attack",   //
                                     "update attack",                              //
                                     "update attack", "exit attack", "enter idle"));
    Diary().clear();
    animator.Play("hit");  // leaves at once
    // The exit is reported inside the Play call, with no frame run. Nothing follows it here
    // because hit carries no behaviour.
    EXPECT_THAT(Diary(), ElementsAre("exit idle"));
}

// Four pictures at 8 per second last 0.5 s, so each frame of 0.125 s moves on by exactly one
// picture.
TEST_F(AnimatorTest, AFrameClipShowsItsFramesAndSendsItsEventsToTheObject) {
    for (int i = 0; i < 4; ++i)
        WriteContent("Sprites/Test/puff_" + std::to_string(i) + ".svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
    // An event's "frame" may equal the number of pictures, which means the end of the clip: frame
    // 4 of 4 comes at 0.5 s. The events are listed out of order so that the test shows they are
    // sent by time, not by place in the file. "hidden" has no clip and leaves the sprite without a
    // texture.
    WriteContent("Animators/Puff.json", R"({
      "triggers": ["triggerPuff"],
      "states": [
        {"name": "hidden"},
        {"name": "puff", "clip": {"frameRate": 8,
          "frames": ["Sprites/Test/puff_0", "Sprites/Test/puff_1", "Sprites/Test/puff_2", "Sprites/Test/puff_3"],
          "events": [{"frame": 4, "name": "AnimationFinishedTrigger"}, {"frame": 0, "name": "begin"}]}}
      ],
      "anyState": [{"to": "puff", "trigger": "triggerPuff"}]
    })");
    auto& puff = Create("Puff");
    auto& sprite = puff.AddComponent<engine::SpriteRenderer>();
    // The ear sits on the same object as the animator, which is where a clip's events are sent.
    auto& ear = puff.AddComponent<Ear>();
    auto& animator = puff.AddComponent<engine::Animator>();
    animator.SetController("Animators/Puff");
    auto shown = [&] { return sprite.sprite.texture ? sprite.sprite.texture->name() : std::string("nothing"); };

    RunFor(1);
    EXPECT_EQ(shown(), "nothing");
    animator.SetTrigger("triggerPuff");
    RunFor(1);
    EXPECT_EQ(shown(), "Sprites/Test/puff_0");
    EXPECT_FLOAT_EQ(animator.currentState().length, 0.5f);
    std::vector<std::string> frames;
    // The state was entered showing puff_0 at time 0. The frames end at 0.125, 0.25, 0.375, 0.5
    // and 0.625 s; from 0.5 on the clip is over and the last picture stays.
    for (int i = 0; i < 5; ++i) {
        RunFor(1);
        frames.push_back(shown());
    }
    EXPECT_THAT(frames, ElementsAre("Sprites/Test/puff_1", "Sprites/Test/puff_2", "Sprites/Test/puff_3",
                                    "Sprites/Test/puff_3", "Sprites/Test/puff_3"));
    // Each event is heard once, although time runs on past the end: five frames are 0.625 s, and
    // 0.625 / 0.5 gives the 1.25 below.
    EXPECT_THAT(ear.heard, ElementsAre("begin", "AnimationFinishedTrigger"));
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 1.25f);
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheFileAndTheProblem) {
    struct BadFile {
        const char* text;
        const char* problem;
    };
    // Transitions and events are counted from 1 in the messages, while an event's "frame" counts
    // from 0. The first case gives only the start of the JSON library's message, since Contains
    // needs no more than a part of the line.
    const BadFile cases[] = {
        {R"({"states": [)", "not valid JSON: [json.exception.parse_error.101]"},
        {R"({"states": []})", "\"states\" must list at least one state"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "b", "exitTime": 1}]}]})",
         "state 'a': transition 1: no state named 'b'"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a", "trigger": "go"}]}]})",
         "state 'a': transition 1: no trigger named 'go'"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a"}]}]})",
         "state 'a': transition 1: a transition needs a \"trigger\" or an \"exitTime\""},
        {R"({"states": [{"name": "a", "behaviours": ["Nobody"]}]})",
         "state 'a': no state behaviour is registered as 'Nobody'"},
        {R"({"triggers": ["t"], "states": [{"name": "a", "speedParameter": "t"}]})",
         "state 'a': \"speedParameter\": no float named 't'"},
        {R"({"states": [{"name": "a", "clip": {"frames": ["x"], "events": [{"frame": 2, "name": "e"}]}}]})",
         "state 'a': clip: event 1: \"frame\" must be from 0 to the number of frames (1)"},
        {R"({"states": [{"name": "a", "lop": true}]})", "state 'a': unknown key \"lop\""},
    };
    int n = 0;
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.problem);
        // The log is not cleared between cases. A path of its own for each case keeps an earlier
        // message from satisfying a later check.
        const std::string path = "Animators/Bad" + std::to_string(++n);
        WriteContent(path + ".json", c.text);
        auto& bad = Create("Bad").AddComponent<engine::Animator>();
        bad.SetController(path);
        EXPECT_TRUE(log().Contains((contentDir() / (path + ".json")).string() + ": " + c.problem))
            << ::testing::PrintToString(log().captured());
        // One mistake rejects the whole file: the animator is left without a controller, and
        // setting a trigger on it must then do no harm.
        EXPECT_EQ(bad.controller(), nullptr);
        bad.SetTrigger("t");
    }
    RunFrames(2);  // they do nothing, and do not fall over
}

TEST_F(AnimatorTest, WrongNamesInUseAreReported) {
    auto& animator = Fighter();
    animator.SetTrigger("triggerJump");
    EXPECT_TRUE(log().Contains("Animators/Fighter on 'Fighter': no trigger named 'triggerJump'"));
    // triggerHit does exist, but as a trigger, so looking it up as a float must fail. Given only a
    // hash, the message cannot show the name, unlike the lookup by string above.
    animator.SetFloat(engine::StringToHash("triggerHit"), 2);
    EXPECT_TRUE(log().Contains("no float with hash"));
    animator.Play("fly");
    EXPECT_TRUE(log().Contains("no state named 'fly'"));

    // This object has no skeleton at all, so the motion cannot be found. That is checked after a
    // frame has run, and the state then falls back to a length of 1.
    WriteContent("Animators/Lost.json", R"({"states": [{"name": "a", "motion": "nowhere"}]})");
    auto& lost = Create("Lost").AddComponent<engine::Animator>();
    lost.SetController("Animators/Lost");
    RunFor(1);
    EXPECT_TRUE(log().Contains("state 'a' stands for the animation 'nowhere'"));
    EXPECT_FLOAT_EQ(lost.currentState().length, 1);
}
