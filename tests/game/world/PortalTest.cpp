/*
 * Checks what portals and an entrance do on contact and interaction. SetUp writes an animator and
 * a prefab for each portal type; the tests then call CollisionEnter, Interact and CollisionExit
 * themselves, so no physics contact is involved. Interact shows the portal's effect child, and the
 * animation's finished trigger hides it again, which the tests also fire by hand instead of
 * waiting for an animation.
 */
#include "../GameTest.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/world/Entrance.h"
#include "game/world/Portal.h"

namespace {

class PortalTest : public GameFixtureTest {
protected:
    void SetUp() override {
        GameFixtureTest::SetUp();
        // The states carry only names, enough to tell which one a trigger leads to; anyState lets
        // both triggers work from whatever state is current.
        WriteContent("Animators/Portal.json", R"({"triggers": ["triggerAppear", "triggerDisappear"],
            "states": [{"name": "idle"}, {"name": "appear"}, {"name": "disappear"}],
            "anyState": [{"to": "appear", "trigger": "triggerAppear"}, {"to": "disappear", "trigger": "triggerDisappear"}]})");
        // The digit is both the end of the file name and the PortalType inside it. Make builds the
        // same name from the enum's number, so a further type needs a prefab here too.
        for (const char* kind : {"0", "1"})
            WriteContent(std::string("Prefabs/Portal") + kind + ".json",
                         std::string(R"({"name": "Portal", "components": [
                {"type": "BoxCollider2D", "size": [1, 2], "isTrigger": true},
                {"type": "Portal", "PortalType": )") + kind +
                             R"(, "PortalAnimator": "Effect", "PortalEventHandler": "Effect"}],
                "children": [{"name": "Effect", "components": [{"type": "Animator", "controller": "Animators/Portal"},
                                                              {"type": "AnimationEventHandler"}]}]})");
        WriteScene("GameScene", "GameScene", 4);
        StartIn("GameScene");
    }
    Portal& Make(EnumTypes::PortalType type) {
        const std::string path = "Portal" + std::to_string(static_cast<int>(type));
        return *Managers::Resource().Instantiate(path)->GetComponent<Portal>();
    }
    static engine::GameObject& EffectOf(Portal& portal) { return portal.transform().Find("Effect")->gameObject(); }
};

TEST_F(PortalTest, APortalActsOncePerContactAndHidesItsEffectWhenTheAnimationEnds) {
    Portal& portal = Make(EnumTypes::PortalType::Appear);
    EXPECT_FALSE(EffectOf(portal).activeSelf());
    EXPECT_FALSE(portal.GetComponent<engine::BoxCollider2D>()->enabled());  // nothing to touch on arrival
    portal.CollisionEnter(nullptr, nullptr);
    EXPECT_TRUE(portal.Interact());
    // A repeat within the same contact is still answered with true.
    EXPECT_TRUE(portal.Interact());
    EXPECT_TRUE(EffectOf(portal).activeSelf());
    // The animator takes up the trigger when it updates, so the state can be read only after a
    // frame.
    RunFrame();
    EXPECT_EQ(EffectOf(portal).GetComponent<engine::Animator>()->currentState().name, "appear");
    EffectOf(portal).GetComponent<AnimationEventHandler>()->AnimationFinishedTrigger();
    EXPECT_FALSE(EffectOf(portal).activeSelf());
    portal.CollisionExit();
    EXPECT_FALSE(portal.CanInteraction());
}

TEST_F(PortalTest, ADisappearingPortalWithoutAHandlerOnlyLogs) {
    Portal& portal = Make(EnumTypes::PortalType::Disappear);
    EXPECT_TRUE(portal.GetComponent<engine::BoxCollider2D>()->enabled());
    portal.CollisionEnter(nullptr, nullptr);
    portal.Interact();
    EXPECT_TRUE(log().Contains("포탈 !!"));
    // Without a DisappearPortalAction the interaction leaves the effect hidden; the same steps
    // with a handler that returns true show it.
    EXPECT_FALSE(EffectOf(portal).activeSelf());

    portal.DisappearPortalAction = [] { return true; };
    // The contact above has already had its interaction, so a new one is begun for the handler.
    portal.CollisionEnter(nullptr, nullptr);
    portal.Interact();
    EXPECT_TRUE(EffectOf(portal).activeSelf());
    EffectOf(portal).GetComponent<AnimationEventHandler>()->AnimationFinishedTrigger();
    EXPECT_TRUE(log().Contains("사라져랏!"));
}

TEST_F(PortalTest, AnEntranceLogsOncePerContact) {
    Entrance& entrance = Create("Entrance").AddComponent<Entrance>();
    entrance.CollisionEnter(nullptr, nullptr);
    EXPECT_TRUE(entrance.CanInteraction());
    entrance.Interact();
    entrance.Interact();
    const auto& lines = log().captured();
    // Counts the lines instead of asking whether one exists, since two interactions in one contact
    // must leave exactly one.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("입구!!") != std::string::npos; }), 1);
    entrance.CollisionExit();
    EXPECT_FALSE(entrance.CanInteraction());
}

}  // namespace
