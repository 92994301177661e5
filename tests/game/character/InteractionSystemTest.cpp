#include "../GameTest.h"

#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/character/InteractableCollision.h"
#include "game/character/InteractionSystem.h"
#include "game/core/Log.h"
#include "game/world/InteractableObject.h"

#include <algorithm>
#include <string>

namespace {

// A world object that counts what the hero does to it; it may refuse the hero at contact or
// decline further interaction after acting.
class Touchable final : public InteractableObject {
public:
    bool wanted = true;
    bool declineAfterActing = false;
    int entered = 0, acted = 0, exited = 0;
    InteractableCollision* reporter = nullptr;

    void CollisionEnter(InteractableCollision* collider2D, CharacterController* interaction) override {
        InteractableObject::CollisionEnter(collider2D, interaction);
        _canInteract = wanted;
        reporter = collider2D;
        ++entered;
    }
    bool Interact() override {
        TakeContact();
        ++acted;
        if (declineAfterActing) _canInteract = false;
        return true;
    }
    void CollisionExit() override {
        InteractableObject::CollisionExit();
        ++exited;
    }
};

// A hero on a kinematic body with a body collider at its middle (0.6 wide), a weapon collider
// ahead of it (from 0.5 to 1.5) and a hit box; things to touch stand on the "Interactable" layer.
class InteractionSystemTest : public GameFixtureTest {
protected:
    void SetUp() override {
        GameFixtureTest::SetUp();
        WriteContent("Settings/Physics.json",
                     R"({"layers": ["Default", "UI", "Card", "Obstacle", "Ground", "Player", "Monster", "Interactable"]})");
        WriteContent("Prefabs/Hero.json", R"({"name": "Hero", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}],
            "children": [
              {"name": "Body", "tag": "BodyCollider", "layer": "Player", "components": [
                {"type": "BoxCollider2D", "size": [0.6, 1], "isTrigger": true}, {"type": "InteractableCollision"}]},
              {"name": "Weapon", "tag": "WeaponCollider", "layer": "Player", "position": [1, 0], "components": [
                {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}, {"type": "InteractableCollision"}]},
              {"name": "HitBox", "layer": "Player", "components": [{"type": "BoxCollider2D", "isTrigger": true}]},
              {"name": "Interaction", "components": [{"type": "InteractionSystem", "attackCollider": "HitBox",
                "_interactionPoint": "Body", "_interactionBodyCollider": "Body", "_interactionWeaponCollider": "Weapon",
                "_interactableMaskString": "Interactable"}]}]})");
        hero = engine::Instantiate(*game().content().LoadTemplate("Prefabs/Hero"));
        interaction = hero->GetComponentInChildren<InteractionSystem>();
        interaction->Initialized(nullptr);
        interaction->Initialized(nullptr);  // again, as after a revive: still one listener each
    }

    // A trigger 1 high standing at x.
    engine::GameObject& Standing(std::string name, float x, float width = 0.4f, int layer = 7) {
        engine::GameObject& object = Create(std::move(name));
        object.layer = layer;
        object.transform.localPosition = {x, 0, 0};
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize({width, 1});
        box.SetTrigger(true);
        return object;
    }
    Touchable& Thing(std::string name, float x, float width = 0.4f, int layer = 7) {
        return Standing(std::move(name), x, width, layer).AddComponent<Touchable>();
    }

    // Moves the hero and runs one physics step.
    void HeroTo(float x) {
        hero->transform.SetPosition({x, 0, 0});
        engine().RunFrame(0.02);
    }

    int Logged(std::string_view text) {
        const auto& lines = log().captured();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [text](const std::string& l) { return l.find(text) != l.npos; }));
    }

    engine::GameObject* hero = nullptr;
    InteractionSystem* interaction = nullptr;
};

TEST_F(InteractionSystemTest, InteractablesAreQueuedInArrivalOrderAndOnlyTheFirstActs) {
    Touchable& first = Thing("First", 0);
    Touchable& second = Thing("Second", 0.7f);
    Touchable& elsewhere = Thing("Elsewhere", 0, 0.4f, 0);  // not on the interactable layer
    Touchable& shy = Thing("Shy", 0);
    shy.wanted = false;
    Standing("Plain", 0);  // nothing to interact with

    HeroTo(0);
    EXPECT_EQ(elsewhere.entered, 0);
    EXPECT_EQ(shy.entered, 1);  // heard of the contact, yet not queued
    EXPECT_EQ(interaction->Interact(), &first);
    EXPECT_TRUE(log().Contains(
        Log::Format("Interact(Body Coll) add : First ((anonymous namespace)::Touchable)", Log::ColorType::Green)));

    HeroTo(0.35f);  // touching both now
    EXPECT_EQ(interaction->Interact(), &first);  // still interactable: keeps the head
    EXPECT_EQ(second.acted, 0);

    first.declineAfterActing = true;
    EXPECT_EQ(interaction->Interact(), &first);  // acts, then leaves the queue
    EXPECT_EQ(interaction->Interact(), &second);
    EXPECT_EQ(first.acted, 3);
    EXPECT_EQ(shy.acted, 0);

    HeroTo(5);
    EXPECT_EQ(interaction->Interact(), nullptr);
    EXPECT_EQ(second.exited, 1);
    EXPECT_EQ(first.exited, 0);  // it had left the queue already
    EXPECT_EQ(Logged("Interact(Body Coll) remove : Second ("), 1);
    EXPECT_EQ(Logged("Interact(Body Coll) remove : "), 1);
}

// The queue keeps an object until the last of its contacts ends. Were the first end to remove
// it, a swing that ends while the hero stands in a gate would take the gate from the hero (and
// tell the gate the contact was over) until the hero walked out and in again.
TEST_F(InteractionSystemTest, ASwingEndingInsideAnObjectTheBodyStillTouchesKeepsItQueued) {
    struct SwingCase {
        const char* name;
        float x, width;
        bool weaponFirst;
        const char* latestReporter;
    };
    const SwingCase cases[] = {
        {"standing in it, then swinging", 0.5f, 1.0f, false, "WeaponCollider"},  // from 0 to 1
        {"swinging at it, then running in", 1.2f, 0.4f, true, "BodyCollider"},   // from 1 to 1.4
    };
    for (const SwingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Touchable& gate = Thing(c.name, c.x, c.width);
        if (c.weaponFirst) {
            interaction->EnableWeaponCollider();
            HeroTo(0);
            HeroTo(0.8f);
        } else {
            HeroTo(0);
            interaction->EnableWeaponCollider();
            engine().RunFrame(0.02);
        }
        EXPECT_TRUE(interaction->attackCollider->enabled());
        EXPECT_EQ(gate.entered, 2);
        EXPECT_EQ(gate.reporter->gameObject().tag, c.latestReporter);
        EXPECT_EQ(Logged(std::string("Interact(Body Coll) add : ") + c.name), 1);

        interaction->DisableWeaponCollider();  // the swing ends; the body is still inside
        engine().RunFrame(0.02);
        EXPECT_FALSE(interaction->attackCollider->enabled());
        EXPECT_EQ(gate.exited, 0);
        EXPECT_TRUE(gate.CanInteraction());
        EXPECT_EQ(interaction->Interact(), &gate);

        HeroTo(5);
        EXPECT_EQ(gate.exited, 1);
        EXPECT_EQ(interaction->Interact(), nullptr);
        world().Destroy(gate.gameObject());
        engine().RunFrame(0.02);
    }
}

TEST_F(InteractionSystemTest, ADestroyedInteractableLeavesTheQueueAtOnce) {
    Touchable& doomed = Thing("Doomed", 0);
    Touchable& next = Thing("Next", 0.7f);
    HeroTo(0);
    HeroTo(0.35f);
    world().Destroy(doomed.gameObject());
    EXPECT_EQ(interaction->Interact(), &next);
    RunFrames(3);  // its contact ends as it goes
    EXPECT_EQ(interaction->Interact(), &next);
    EXPECT_EQ(next.exited, 0);
}

TEST_F(InteractionSystemTest, AHeroWithoutTheInteractableLayerOrAReporterIsReported) {
    WriteContent("Prefabs/Broken.json", R"({"name": "Broken", "children": [{"name": "Body", "components": [
        {"type": "BoxCollider2D"}]}], "components": [{"type": "InteractionSystem", "_interactionBodyCollider": "Body",
        "_interactableMaskString": "Interactables"}]})");
    engine::GameObject* broken = engine::Instantiate(*game().content().LoadTemplate("Prefabs/Broken"));
    broken->GetComponent<InteractionSystem>()->Initialized(nullptr);
    EXPECT_TRUE(log().Contains("InteractionSystem on \"Broken\": no physics layer is named \"Interactables\""));
    EXPECT_TRUE(log().Contains("InteractionSystem on \"Broken\": _interactionBodyCollider has no InteractableCollision"));
    EXPECT_EQ(broken->GetComponent<InteractionSystem>()->Interact(), nullptr);
}

}  // namespace
