#include "../GameTest.h"

#include "game/world/Gate.h"

namespace {

// The showcase is a tool for looking, but it is also the one place where physics, animation,
// drawing and the game's effects meet before the rooms exist: it must keep working.
TEST_F(GameTest, TheShowcaseGateClosesAndTheCrateLandsOnThePlatform) {
    StartIn("Showcase");
    engine::GameObject* crate = world().Find("Crate");
    Gate* gate = world().Find("Gate")->GetComponent<Gate>();
    ASSERT_NE(crate, nullptr);
    RunFrames(150);  // thrown up through the platform, it lands on top of it
    EXPECT_NEAR(crate->transform.position().y, -2.0f, 0.05f);
    RunFrames(30);  // the gate closed at 1.5 s and has settled shut; it opens again at 3.5 s
    EXPECT_EQ(gate->currentState(), Gate::GateState::CLOSE_LOOP);
    EXPECT_EQ(audio().PlayedBy("Effect"), (std::vector<std::string>{"Sound/돌문"}));
    EXPECT_FALSE(log().Contains("<color=red>"));
}

}  // namespace
