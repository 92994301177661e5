// Trigger and collision messages: which pairs report, when exits come, and who hears them.

#include "tests/engine/physics/PhysicsTest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using engine::RigidbodyType2D;

namespace {

// Checks who gets trigger and collision messages, and when. Every object made by Box carries a
// ContactLog that writes to one shared list, so the tests clear that list between phases to count
// only what the latest action caused. The table test puts all pairs in one world and brings them
// together and apart at the same time; a case that reports expects one enter and one exit on each
// side, the others none. In a case, a missing body means a collider without a rigidbody. The
// remaining tests follow single overlaps through disabling, destruction, child colliders,
// reshaping and solid contact.
struct PairCase {
    const char* what;
    std::optional<RigidbodyType2D> moverBody;
    bool moverTrigger;
    std::optional<RigidbodyType2D> standBody;
    bool standTrigger;
    bool reports;
};

}  // namespace

using PhysicsTriggers = PhysicsTest;

TEST_F(PhysicsTriggers, APairReportsWhenATriggerMeetsAnythingThatMoves) {
    // Each pair has at least one trigger, so what decides is movement: one side must be on a
    // dynamic or kinematic body. The last two cases have a static rigidbody or none on both sides
    // and stay silent, even though the mover is carried into the stand by its transform.
    const PairCase cases[] = {
        {"dynamic body into a static trigger", RigidbodyType2D::Dynamic, false, std::nullopt, true, true},
        {"dynamic trigger into a static solid", RigidbodyType2D::Dynamic, true, std::nullopt, false, true},
        {"dynamic trigger into a static trigger", RigidbodyType2D::Dynamic, true, std::nullopt, true, true},
        {"kinematic trigger into a static solid", RigidbodyType2D::Kinematic, true, std::nullopt, false, true},
        {"kinematic trigger into a static trigger", RigidbodyType2D::Kinematic, true, std::nullopt, true, true},
        {"kinematic trigger into a kinematic trigger", RigidbodyType2D::Kinematic, true, RigidbodyType2D::Kinematic,
         true, true},
        {"kinematic body into a static trigger", RigidbodyType2D::Kinematic, false, std::nullopt, true, true},
        {"trigger without a rigidbody into a dynamic trigger", std::nullopt, true, RigidbodyType2D::Dynamic, true, true},
        {"static rigidbody into a static trigger", RigidbodyType2D::Static, false, std::nullopt, true, false},
        {"static trigger into a static solid", std::nullopt, true, std::nullopt, false, false},
    };
    std::vector<engine::GameObject*> movers;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const PairCase& c = cases[i];
        const float x = 10.0f * static_cast<float>(i);
        // Movers wait at y 5, clear of the stands at 0, and the columns are 10 apart so that no
        // pair touches its neighbour.
        movers.push_back(&Box("Mover" + std::to_string(i), {.position = {x, 5}, .body = c.moverBody, .trigger = c.moverTrigger})
                              .gameObject());
        Box("Stand" + std::to_string(i), {.position = {x, 0}, .body = c.standBody, .trigger = c.standTrigger});
    }
    Step();
    // A message here would mean that pairs touch before they are moved, and the counts below would
    // prove nothing.
    ASSERT_THAT(messages(), IsEmpty());

    // At 0.2 the unit boxes overlap by 0.8, far more than a mere touch.
    for (std::size_t i = 0; i < std::size(cases); ++i) MoveTo(*movers[i], 10.0f * static_cast<float>(i), 0.2f);
    Step();
    // A copy, since the list is cleared before it is examined.
    const auto entered = messages();
    for (std::size_t i = 0; i < std::size(cases); ++i) MoveTo(*movers[i], 10.0f * static_cast<float>(i), 5);
    // Cleared after the moves but before the step, so the exits counted below are those sent by
    // the step, not by the move.
    ClearRecorded();
    Step();
    const auto left = messages();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const std::string m = "Mover" + std::to_string(i), s = "Stand" + std::to_string(i);
        // Counts whole lines, so a message sent twice fails just as a missing one does.
        auto heard = [](const std::vector<std::string>& all, const std::string& line) {
            return std::count(all.begin(), all.end(), line);
        };
        const int expected = cases[i].reports ? 1 : 0;
        EXPECT_EQ(heard(entered, m + ".OnTriggerEnter2D(" + s + ")"), expected);
        EXPECT_EQ(heard(entered, s + ".OnTriggerEnter2D(" + m + ")"), expected);
        EXPECT_EQ(heard(left, m + ".OnTriggerExit2D(" + s + ")"), expected);
        EXPECT_EQ(heard(left, s + ".OnTriggerExit2D(" + m + ")"), expected);
    }
}

TEST_F(PhysicsTriggers, DisablingOrDeactivatingEndsAnOverlapAtOnceAndEnablingBeginsItAgain) {
    // No gravity by default, so the hero stays in the thorn and only the calls below can end the
    // overlap.
    Box("Hero", {.position = {0, 0}, .body = RigidbodyType2D::Dynamic});
    engine::BoxCollider2D& thorn = Box("Thorn", {.position = {0, 0.5f}, .trigger = true});
    Step();
    EXPECT_THAT(messages(), UnorderedElementsAre("Hero.OnTriggerEnter2D(Thorn)", "Thorn.OnTriggerEnter2D(Hero)"));

    ClearRecorded();
    thorn.SetEnabled(false);
    // Checked without a step: the exits are sent from within SetEnabled, and both objects are
    // still active to hear them.
    EXPECT_THAT(messages(), UnorderedElementsAre("Hero.OnTriggerExit2D(Thorn)", "Thorn.OnTriggerExit2D(Hero)"));
    ClearRecorded();
    // A disabled collider stays silent, and the exit already sent is not repeated by later steps.
    Step(3);
    EXPECT_THAT(messages(), IsEmpty());
    thorn.SetEnabled(true);
    // Unlike the exit, the new enter is looked for only after a step has run.
    Step();
    EXPECT_THAT(messages(), UnorderedElementsAre("Hero.OnTriggerEnter2D(Thorn)", "Thorn.OnTriggerEnter2D(Hero)"));

    // An object going inactive hears nothing itself; the other side hears the end.
    ClearRecorded();
    thorn.gameObject().SetActive(false);
    EXPECT_THAT(messages(), ElementsAre("Hero.OnTriggerExit2D(Thorn)"));
    ClearRecorded();
    thorn.gameObject().SetActive(true);
    Step();
    EXPECT_THAT(messages(), UnorderedElementsAre("Hero.OnTriggerEnter2D(Thorn)", "Thorn.OnTriggerEnter2D(Hero)"));

    ClearRecorded();
    world().Destroy(thorn.gameObject());
    // Several steps, to show that destruction ends the overlap exactly once.
    Step(3);
    EXPECT_THAT(messages(), ElementsAre("Hero.OnTriggerExit2D(Thorn)"));
}

// A collider without its own rigidbody belongs to the body of its parent, so a touch is told to
// both the collider's object and the body's object.
TEST_F(PhysicsTriggers, TheRigidbodysObjectHearsWhatItsChildCollidersTouch) {
    engine::BoxCollider2D& body = Box("Hero", {.position = {0, 0}, .body = RigidbodyType2D::Dynamic});
    // The weapon spans x 1.25 to 1.75, inside the slime's 1 to 2, while the hero's own box ends at
    // 0.5. The hero's message can therefore come only through the weapon.
    Box("Weapon", {.position = {1.5f, 0}, .size = {0.5f, 0.5f}, .trigger = true}, &body.gameObject());
    Box("Slime", {.position = {1.5f, 0}, .body = RigidbodyType2D::Dynamic, .trigger = true});
    Step();
    // The slime hears of the touch once and is told of the collider that touched it, not of the
    // hero who carries it.
    EXPECT_THAT(messages(), UnorderedElementsAre("Weapon.OnTriggerEnter2D(Slime)", "Hero.OnTriggerEnter2D(Slime)",
                                                 "Slime.OnTriggerEnter2D(Weapon)"));
}

TEST_F(PhysicsTriggers, ReshapingOrMirroringWhileOverlappingSendsNothing) {
    engine::BoxCollider2D& hero = Box("Hero", {.position = {0, 0}, .body = RigidbodyType2D::Dynamic});
    engine::BoxCollider2D& area = Box("IceArea", {.position = {0, 0}, .size = {4, 4}, .trigger = true});
    Step();
    ClearRecorded();
    // A negative scale mirrors the shape, and the next two calls change the hero's offset and the
    // area's size. The hero stays well inside the area throughout, so a rebuilt shape must carry
    // its overlap on instead of ending and beginning it.
    hero.transform().localScale = {-1, 1, 1};
    hero.SetOffset({0.2f, 0});
    area.SetSize({5, 5});
    Step(2);
    EXPECT_THAT(messages(), IsEmpty());

    // A collider that stops being a trigger ends the trigger overlap and begins a collision.
    area.SetTrigger(false);
    Step();
    // The pair never parted, yet its kind changed, so both sides hear the old contact end and the
    // new one begin.
    EXPECT_THAT(messages(), UnorderedElementsAre("Hero.OnTriggerExit2D(IceArea)", "IceArea.OnTriggerExit2D(Hero)",
                                                 "Hero.OnCollisionEnter2D(IceArea)",
                                                 "IceArea.OnCollisionEnter2D(Hero)"));
}

TEST_F(PhysicsTriggers, ASolidCollisionBeginsWithItsNormalAndEndsWhenApart) {
    // The crate's underside is at 1.5 and the ground's top at 0.5, so it falls one unit before
    // contact.
    engine::BoxCollider2D& crate = Box("Crate", {.position = {0, 2}, .body = RigidbodyType2D::Dynamic, .gravityScale = 1});
    engine::BoxCollider2D& ground = Box("Ground", {.position = {0, 0}, .size = {10, 1}});
    Step(40);
    // The crate goes on resting during the remaining steps, yet each side hears the enter just
    // once.
    EXPECT_THAT(messages(), UnorderedElementsAre("Crate.OnCollisionEnter2D(Ground)", "Ground.OnCollisionEnter2D(Crate)"));
    EXPECT_NEAR(crate.GetComponent<ContactLog>()->lastNormal.y, 1, 1e-5);  // from the ground toward the crate
    // The same contact with its sign turned: each object gets the normal that points toward
    // itself.
    EXPECT_NEAR(ground.GetComponent<ContactLog>()->lastNormal.y, -1, 1e-5);

    ClearRecorded();
    // Lifted well clear, so one step of falling cannot bring it back into contact before the exits
    // are checked.
    MoveTo(crate.gameObject(), 0, 5);
    Step();
    EXPECT_THAT(messages(), UnorderedElementsAre("Crate.OnCollisionExit2D(Ground)", "Ground.OnCollisionExit2D(Crate)"));
}
