// Finding objects and components: by name, by tag, by type, up and down the hierarchy.

#include "tests/EngineTest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Bow derives from Weapon, so a search for Weapon also finds bows, while one for Bow passes over a
// plain Weapon.
class Weapon : public engine::Component {};
class Bow final : public Weapon {};
class Armour final : public engine::Component {};

}  // namespace

class EngineLookup : public EngineTest {
protected:
    // Hero
    //   Body           (Armour)
    //     Hand         (Weapon)
    //   Back [off]     (Bow)
    //     Quiver       (Bow)
    void SetUp() override {
        EngineTest::SetUp();
        hero = &Create("Hero");
        body = &Create("Body", hero);
        hand = &Create("Hand", body);
        back = &Create("Back", hero);
        quiver = &Create("Quiver", back);
        armour = &body->AddComponent<Armour>();
        sword = &hand->AddComponent<Weapon>();
        bow = &back->AddComponent<Bow>();
        spare = &quiver->AddComponent<Bow>();
        back->SetActive(false);
    }

    // The world owns these objects and components. The pointers are set in SetUp and dangle once
    // their target has been destroyed and a frame has run.
    engine::GameObject *hero, *body, *hand, *back, *quiver;
    Armour* armour;
    Weapon* sword;
    Bow *bow, *spare;
};

TEST_F(EngineLookup, DownTheHierarchyInactiveBranchesAreSkippedUnlessAsked) {
    EXPECT_EQ(hero->GetComponentInChildren<Weapon>(), sword);
    EXPECT_EQ(hero->GetComponentInChildren<Bow>(), nullptr);
    EXPECT_EQ(hero->GetComponentInChildren<Bow>(true), bow);
    EXPECT_THAT(hero->GetComponentsInChildren<Weapon>(), ElementsAre(sword));
    // Results follow the tree from the top down in the order the children were created: Hand, then
    // Back, then Quiver.
    EXPECT_THAT(hero->GetComponentsInChildren<Weapon>(true), ElementsAre(sword, bow, spare));
    EXPECT_EQ(back->GetComponentInChildren<Bow>(), nullptr) << "an inactive object finds nothing in itself";
    EXPECT_EQ(quiver->GetComponentInChildren<Bow>(true), spare);
    EXPECT_EQ(hand->GetComponentInChildren<Armour>(true), nullptr) << "never upwards";
}

TEST_F(EngineLookup, UpTheHierarchyFromTheObjectItself) {
    EXPECT_EQ(hand->GetComponentInParent<Weapon>(), sword);
    EXPECT_EQ(hand->GetComponentInParent<Armour>(), armour);
    // Quiver is inactive through Back, yet the search upwards finds its bow without being asked to
    // include inactive ones. The nearest match wins, so it isn't the one on Back.
    EXPECT_EQ(quiver->GetComponentInParent<Weapon>(), spare);
    // The only active weapon sits on Hand, which is a child, and an upward search doesn't look
    // there.
    EXPECT_EQ(body->GetComponentInParent<Weapon>(), nullptr);
    EXPECT_EQ(sword->GetComponent<Weapon>(), sword);
    EXPECT_EQ(hand->GetComponent<Bow>(), nullptr);
}

TEST_F(EngineLookup, ByNameIncludesInactiveObjectsAndByTagDoesNot) {
    back->tag = "Gear";
    hand->tag = "Gear";
    quiver->tag = "Gear";
    EXPECT_EQ(world().Find("Quiver"), quiver);
    EXPECT_EQ(world().Find("Nobody"), nullptr);
    EXPECT_EQ(world().FindWithTag("Gear"), hand);
    EXPECT_THAT(world().FindGameObjectsWithTag("Gear"), ElementsAre(hand));
    EXPECT_TRUE(hand->CompareTag("Gear"));

    // Quiver was never switched off itself, so it comes back with its parent and its tag is found
    // again.
    back->SetActive(true);
    EXPECT_THAT(world().FindGameObjectsWithTag("Gear"), ElementsAre(hand, back, quiver));
    EXPECT_EQ(world().FindObjectOfType<Bow>(), bow);

    world().Destroy(*back);
    EXPECT_EQ(world().Find("Quiver"), nullptr);
    EXPECT_THAT(world().FindGameObjectsWithTag("Gear"), ElementsAre(hand));
    // Destroying Back takes Quiver along, so even a search that includes inactive objects finds no
    // Bow.
    EXPECT_EQ(world().FindObjectOfType<Bow>(true), nullptr);
}

TEST_F(EngineLookup, ByTypeLooksThroughEveryTopLevelObject) {
    EXPECT_EQ(world().FindObjectOfType<Bow>(), nullptr);
    EXPECT_EQ(world().FindObjectOfType<Bow>(true), bow);
    engine::GameObject& camp = Create("Camp");
    Bow& left = camp.AddComponent<Bow>();
    // Both bows under Hero are inactive, so the first active match lies in the second top-level
    // object.
    EXPECT_EQ(world().FindObjectOfType<Bow>(), &left);
    world().Destroy(left);
    EXPECT_EQ(world().FindObjectOfType<Bow>(), nullptr);
    // The component leaves the list at once, without waiting for a frame.
    EXPECT_THAT(camp.components(), IsEmpty());
}
