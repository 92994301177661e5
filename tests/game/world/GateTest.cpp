/*
 * Drives one gate, frame by frame, in a scene that has no hero, beside a bare object tagged
 * "Player" that takes the hero's place. The arrival tests move that object, put a handler on the
 * gate's ArrivalPortalAction and count its calls; what the handler returns decides whether the
 * gate calls again. The other tests follow the gate's open and closed states, the return to the
 * loop after a one-off animation, and a hit tint added to the gate's object.
 */
#include "../GameTest.h"

#include "game/character/SpineTinitAnimation.h"
#include "game/core/UtilsEx.h"
#include "game/world/Gate.h"

namespace {

class GateTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("EmptyScene");  // a scene without a hero of its own
        gate = Managers::Resource().Instantiate("World/Gate")->GetComponent<Gate>();
        hero = &Create("Hero");
        hero->tag = "Player";
        RunFrame();  // the gate starts open
    }
    int StandAt(float x, int frames) {
        hero->transform.SetPosition({x, 0, 0});
        int arrivals = 0;
        // An earlier call's handler holds a reference to that call's own counter, so it must go
        // before more frames run.
        gate->ArrivalPortalAction.Remove(*gate);
        gate->ArrivalPortalAction.Add(*gate, [&arrivals] { return ++arrivals > 0; });
        RunFrames(frames);
        return arrivals;
    }

    Gate* gate = nullptr;
    engine::GameObject* hero = nullptr;
};

TEST_F(GateTest, AnArrivalGateFiresOnceWhenTheHeroStandsWithinThreeTenths) {
    gate->portalType = Gate::PortalType::Arrival;
    // The limit itself counts as within: 0.31 gives no call, 0.3 gives one, and 30 frames of
    // standing there add no second.
    EXPECT_EQ(StandAt(0.31f, 5), 0);
    EXPECT_EQ(StandAt(0.3f, 30), 1);
    EXPECT_TRUE(gate->isClear());
}

TEST_F(GateTest, AHandlerThatSaysNoLetsTheGateTryAgain) {
    gate->portalType = Gate::PortalType::Arrival;
    hero->transform.SetPosition({0.1f, 0.2f, 0});
    int calls = 0;
    // Refuses calls 1 and 2 and accepts the third, so a count of exactly 3 after 10 frames shows
    // both the retries and the stop after acceptance.
    gate->ArrivalPortalAction.Add(*gate, [&calls] { return ++calls >= 3; });
    RunFrames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(hero->transform.position().x, 0.0f);  // drawn to the gate's middle
}

TEST_F(GateTest, ADepartureGateNeverFires) { EXPECT_EQ(StandAt(0.0f, 30), 0); }

TEST_F(GateTest, TheGateStartsOpenAndSettlesShutAfterClosing) {
    EXPECT_EQ(gate->currentState(), Gate::GateState::OpenLoop);
    gate->CloseGate();
    // No frame has run since CloseGate, so the sound has to come from the call itself.
    EXPECT_EQ(audio().PlayedBy("Effect"), (std::vector<std::string>{"Sound/돌문"}));
    RunFrames(120);
    EXPECT_EQ(gate->currentState(), Gate::GateState::CLOSE_LOOP);
}

TEST_F(GateTest, PlayingOnceReturnsToTheLoopBefore) {
    engine::SkeletonAnimation* skeleton = gate->gameObject().GetComponentInChildren<engine::SkeletonAnimation>();
    gate->PlayAnimationOnce("close");
    EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "close");
    // Seconds turned into frames at 60 a second, cut to a whole number, with 3 to spare for the
    // switch back: a clip of 0.5 s would give 33.
    RunFrames(static_cast<int>(skeleton->FindAnimation("close")->duration * 60) + 3);
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "open_loop");
    EXPECT_TRUE(skeleton->GetCurrent(0)->loop());
}

TEST_F(GateTest, AHitBlinkAlternatesThenRestoresTheColourAndRemovesItself) {
    engine::SkeletonAnimation* skeleton = gate->gameObject().GetComponentInChildren<engine::SkeletonAnimation>();
    const engine::Color original = skeleton->color;
    auto hit = [&] {
        // A hit after the tint has removed itself needs a new component, hence get or add.
        auto& tint = UtilsEx::GetOrAddComponent<SpineTinitAnimation>(gate->gameObject());
        tint.Initalized();
        tint.Show();
    };
    hit();
    EXPECT_EQ(skeleton->color, (engine::Color{1, 1, 1, 0.6f}));
    RunFrames(7);  // past the first 0.1 s
    EXPECT_EQ(skeleton->color, original);
    RunFrames(120);  // longer than the hero's invincibility
    EXPECT_EQ(gate->gameObject().GetComponent<SpineTinitAnimation>(), nullptr);
    EXPECT_EQ(skeleton->color, original);
    hit();  // a new hit blinks from the colour it had before
    RunFrames(120);
    EXPECT_EQ(skeleton->color, original);
}

}  // namespace
