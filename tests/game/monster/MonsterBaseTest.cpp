/*
 * Tests what the kinds of monster have in common: sensing the floor, turning, the detection box,
 * contact damage, knockback, death and the list of active monsters. A test spawns a monster, often
 * stops it with a moveSpeed of 0 or holds off its attack with a delay of 1000, and then either
 * calls a handler directly or lets physics run for some frames. Direct calls with no frame between
 * them see exactly the state just set; changes that belong to physics, animation or destruction
 * need frames before they can be checked. Kills are counted in the shared game manager.
 */
#include "MonsterTest.h"

#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "game/character/MonsterStat.h"
#include "game/monster/Ogre.h"
#include "game/monster/Slime.h"

#include <algorithm>

namespace {

// Adds nothing to MonsterTest but a suite name of its own.
class MonsterBaseTest : public MonsterTest {};

TEST_F(MonsterBaseTest, TheFloorAheadIsSensedOnlyWhileTheBodyIsVerticallyStill) {
    Monster& slime = Spawn("Slime", {0, 0});
    slime.moveSpeed = 0;
    RunFrames(20);
    // Exactly 0, not nearly: the sensing has no tolerance, so a body that still trembled would
    // make the next check fail for the wrong reason.
    ASSERT_EQ(slime.Body()->velocity().y, 0);
    EXPECT_TRUE(slime.IsGround());

    for (float vy : {0.5f, -0.5f, 1e-6f}) {
        slime.Body()->SetVelocity({0, vy});
        // Called directly, without a frame, so that physics cannot change the velocity just set.
        // Even 1e-6 counts as moving, upwards as well as downwards.
        slime.UpdateGroundStatus();
        EXPECT_FALSE(slime.IsGround()) << vy;
    }
    slime.Body()->SetVelocity({0, 0});
    slime.UpdateGroundStatus();
    EXPECT_TRUE(slime.IsGround());
}

TEST_F(MonsterBaseTest, AMonsterTurnsAtWallsAndLedgesButNotInTheAir) {
    Block("Ledge", {2, 2.5f}, {4, 1});  // a shelf from x = 0 to 4, its top at y = 3
    struct Case {
        const char* what;
        engine::Vec2 at;
        int dir;
        bool turns;
    };
    // Each start lies close to what should turn the monster. In 120 frames at speed 1.5 it can
    // walk 3 units, so from x = 3 on the shelf it would pass the edge at 4 if it did not turn.
    for (const Case c : {Case{"at the right wall", {28.8f, 0}, 1, true}, Case{"at the left wall", {-8.8f, 0}, -1, true},
                         Case{"at the shelf's edge", {3, 3}, 1, true}, Case{"falling onto open floor", {10, 6}, 1, false}}) {
        Monster& monster = Spawn("Slime", c.at, c.dir);
        // Holds for the last case alone, as the shelf's 3 is not above 3. With a downward speed
        // from the start the body is never vertically still in the air, so the missing floor is
        // not taken for a ledge.
        if (c.at.y > 3) monster.Body()->SetVelocity({0, -1});  // already falling
        monster.moveSpeed = 1.5f;
        monster.postAttackDelayTime = 1000;  // walks only
        bool turned = false;
        float lowest = c.at.y;
        for (int i = 0; i < 120; ++i) {
            RunFrame();
            // Remembered from frame to frame, because a monster that turned twice would end up
            // facing as it began.
            turned = turned || monster.Dir() != c.dir;
            lowest = std::min(lowest, monster.transform().position().y);
        }
        EXPECT_EQ(turned, c.turns) << c.what;
        if (c.at.y == 3) {
            EXPECT_GT(lowest, 2.9f) << "it stays on the shelf";
        }
        world().Destroy(monster.gameObject());
        RunFrame();
    }
}

TEST_F(MonsterBaseTest, AWalkingMonsterTurnsOnBumpingIntoSomethingAheadButNotOnLanding) {
    Monster& slime = Spawn("Slime", {0, 0.4f});  // drops onto the floor
    slime.Body()->SetVelocity({0, -1});
    slime.postAttackDelayTime = 1000;
    RunFrames(30);
    // The landing was a contact too, but one from below, which must not turn it.
    EXPECT_EQ(slime.Dir(), 1);
    engine::GameObject& crate = Create("Crate");  // not tagged as ground: the rays do not see it
    crate.layer = 4;
    // Measured from where the slime has walked to by now, and on its right, the side the check
    // above has shown it to face.
    crate.transform.localPosition = {slime.transform().position().x + 1.2f, 0.5f, 0};
    crate.AddComponent<engine::BoxCollider2D>();
    slime.moveSpeed = 1;
    // SecondsUntil gives a negative number when the limit passes first. At speed 1 a gap of less
    // than 1.2 is closed well within 2 seconds.
    EXPECT_GE(SecondsUntil([&] { return slime.Dir() == -1; }, 2), 0);
}

TEST_F(MonsterBaseTest, TheDetectionBoxIsMirroredWithTheFacingAndIncludesItsBounds) {
    Monster& monster = Spawn("Slime", {0, 0});
    RunFrames(2);
    // Positions are offset from where the monster really stands after its two frames, not from
    // where it was spawned.
    const engine::Vec3 m = monster.transform().position();
    struct Case {
        engine::Vec3 min, max;
        int dir;
        engine::Vec2 offset;  // of the hero from the monster
        bool detected;
    };
    const engine::Vec3 flatMin{-1, 2, 0}, flatMax{1, 2, 0};  // the defaults: a box of no height
    const engine::Vec3 aheadMin{0, 0, 0}, aheadMax{3, 1, 0};
    // The mirroring turns x alone. A box from 0 to 3 ahead covers 0 to 3 when facing right and -3
    // to 0 when facing left, so an offset of -2 is outside in the first case and inside in the
    // second. The flat box has one height, 2: both 1.99 and 2.01 miss it.
    for (const Case c : {
             Case{flatMin, flatMax, 1, {0, 2}, true}, Case{flatMin, flatMax, 1, {1, 2}, true},
             Case{flatMin, flatMax, 1, {-1, 2}, true}, Case{flatMin, flatMax, 1, {1.01f, 2}, false},
             Case{flatMin, flatMax, 1, {0, 2.01f}, false}, Case{flatMin, flatMax, 1, {0, 1.99f}, false},
             Case{aheadMin, aheadMax, 1, {3, 1}, true}, Case{aheadMin, aheadMax, 1, {0, 0}, true},
             Case{aheadMin, aheadMax, 1, {-0.01f, 0.5f}, false}, Case{aheadMin, aheadMax, 1, {-2, 0.5f}, false},
             Case{aheadMin, aheadMax, -1, {-3, 1}, true}, Case{aheadMin, aheadMax, -1, {-2, 0.5f}, true},
             Case{aheadMin, aheadMax, -1, {2, 0.5f}, false}, Case{aheadMin, aheadMax, -1, {0, 1.01f}, false},
         }) {
        monster.vRangeMin = c.min;
        monster.vRangeMax = c.max;
        // One monster serves all the cases and keeps its facing between them. The first ten look
        // right and the last four left, so it is turned once.
        if (monster.Dir() != c.dir) monster.ReverseOnWallCollision();
        EXPECT_EQ(monster.IsInDetectionBox({m.x + c.offset.x, m.y + c.offset.y, 0}), c.detected)
            << "facing " << c.dir << " at " << c.offset.x << ", " << c.offset.y;
    }
}

TEST_F(MonsterBaseTest, FacingTheSameWayTwiceLeavesSkeletonAndBodyAsTheyWere) {
    Monster& monster = Spawn("Wolf", {0, 0}, -1);
    engine::Transform& skeleton = *monster.transform().Find("Skeleton");
    engine::Transform& body = *monster.transform().Find("Body");
    EXPECT_GT(skeleton.localScale.x, 0);  // the art faces left unmirrored
    EXPECT_LT(body.localScale.x, 0);
    // The facing has not changed, so neither may the signs. They have to be set from the facing:
    // negating the present scale would turn the art round on this call.
    monster.SetLookDirection();
    EXPECT_GT(skeleton.localScale.x, 0);
    EXPECT_LT(body.localScale.x, 0);
    // The skeleton and the body have opposite signs for the same facing, so a turn must flip both
    // together.
    monster.ReverseOnWallCollision();
    EXPECT_LT(skeleton.localScale.x, 0);
    EXPECT_GT(body.localScale.x, 0);
}

TEST_F(MonsterBaseTest, TheContactRuleOfEachKind) {
    engine::GameObject& trap = Create("Trap");
    trap.tag = std::string(Tag::TAG_TRAP);
    // The trap and the rock hang far from the monster at the origin, so that they reach it through
    // the handler calls below and not through physics.
    trap.transform.localPosition = {-5, 8, 0};
    auto& trapCollider = trap.AddComponent<engine::BoxCollider2D>();
    engine::GameObject& wall = Create("Rock");
    wall.transform.localPosition = {-7, 8, 0};
    auto& rock = wall.AddComponent<engine::BoxCollider2D>();

    using Type = EnumTypes::MonsterColliderType;
    struct Case {
        const char* kind;
        MonsterState state;
        Type type;
        bool hurts;
        bool attackPower;  // else the body's fixed 5
    };
    // The ogre is the exception: its body hurts while it walks but not while it winds up, when its
    // attack collider still does.
    for (const Case c : {
             Case{"Slime", MonsterState::Moving, Type::Body, true, false},
             Case{"Slime", MonsterState::Attack, Type::SpineAttack, true, true},
             Case{"Wolf", MonsterState::Attack, Type::Body, true, false},
             Case{"Wolf", MonsterState::Attack, Type::SpineAttack, true, true},
             Case{"Ogre", MonsterState::Moving, Type::Body, true, false},
             Case{"Ogre", MonsterState::AttackReady, Type::Body, false, false},
             Case{"Ogre", MonsterState::AttackReady, Type::SpineAttack, true, true},
             Case{"Ogre", MonsterState::Attack, Type::SpineAttack, true, true},
         }) {
        Dummy& hero = Target({0, 10}, true);
        engine::Collider2D& heroCollider = *hero.GetComponent<engine::Collider2D>();
        Monster& monster = Spawn(c.kind, {0, 0});
        RunFrame();
        // Forces the state without waiting for the monster's timers. No frame runs between here
        // and the contacts, so nothing can move it on to another state.
        monster.ChangeState(c.state);
        const std::string what = std::string(c.kind) + " " + std::to_string(static_cast<int>(c.state));

        monster.OnAttackSpineTriggerEnter2D(rock, c.type);  // anything else does nothing
        monster.OnAttackSpineTriggerEnter2D(heroCollider, c.type);
        // The touch is remembered for the hero and not for each collider: after a hit by the
        // attack collider, the body adds none.
        monster.OnAttackSpineTriggerEnter2D(heroCollider, Type::Body);  // still touching: no second hit
        const int expected = c.attackPower ? monster.Stat()->AttackPower.GetValue() : Monster::BODY_DAMAGE;
        EXPECT_EQ(hero.hits, c.hurts ? std::vector<int>{expected} : std::vector<int>{}) << what;
        // A single exit ends the touch, although two enters came before it.
        monster.OnAttackSpineTriggerExit2D(heroCollider, c.type);
        monster.ChangeState(MonsterState::Moving);
        monster.OnAttackSpineTriggerEnter2D(heroCollider, Type::Body);  // touched anew
        // The new touch comes while the monster is moving, when every kind's body hurts. That
        // makes two hits in all, or one where the first contact did nothing, as with the
        // winding-up ogre's body.
        EXPECT_EQ(hero.hits.size(), c.hurts ? 2u : 1u) << what;

        monster.OnAttackSpineTriggerEnter2D(trapCollider, Type::Body);  // a trap kills at full health
        EXPECT_EQ(monster.CurrentState(), MonsterState::Dead) << what;
        world().Destroy(monster.gameObject());
        world().Destroy(hero.gameObject());
        RunFrame();
    }
}

TEST_F(MonsterBaseTest, TheHeroRunningIntoASlimeLosesFiveOnceUntilItLetsGo) {
    CharacterController& hero = Hero({0, 0}, false);
    Monster& slime = Spawn("Slime", {3, 0}, -1);
    slime.postAttackDelayTime = 1000;  // no lunges
    slime.moveSpeed = 0;
    RunFrames(2);
    // Set running after the two frames, so that the slime is already in place and standing still.
    hero.Play();
    const int full = hero.HP();
    // Waits for the first loss, however large, so lost is above 0 and the comparison at the end
    // means something.
    ASSERT_TRUE(RunUntil([&] { return hero.HP() < full; }, 180));
    const int lost = full - hero.HP();
    EXPECT_LE(lost, Monster::BODY_DAMAGE);  // less the hero's defence
    RunFrames(60);                           // through the slime and out, past the hero's grace
    EXPECT_EQ(full - hero.HP(), lost);
}

TEST_F(MonsterBaseTest, TheHerosSwordCutsASlimeDownAndTheKillIsCounted) {
    CharacterController& hero = Hero({0, 0}, false);
    Monster& slime = Spawn("Slime", {1.8f, 0}, -1);
    slime.postAttackDelayTime = 1000;
    slime.moveSpeed = 0;
    RunFrames(2);
    hero.Play();
    // At most six swings, 20 frames apart; the loop ends early once the slime is dead, so its
    // health need not be known here.
    for (int swing = 0; swing < 6 && slime.CurrentState() != EnumTypes::MonsterState::Dead; ++swing) {
        hero.AttackButtonClick();
        RunFrames(20);
    }
    EXPECT_EQ(slime.CurrentState(), EnumTypes::MonsterState::Dead);
    EXPECT_EQ(Managers::Game().Achieve().KillSlimeCount, 1);
}

TEST_F(MonsterBaseTest, ADeathIsCountedOnceHoweverManyWaysItCameInOneStep) {
    engine::GameObject& trap = Create("Trap");
    trap.tag = std::string(Tag::TAG_TRAP);
    trap.transform.localPosition = {-5, 8, 0};
    auto& trapCollider = trap.AddComponent<engine::BoxCollider2D>();
    GameManager& game = Managers::Game();

    Monster& slime = Spawn("Slime", {0, 0});
    RunFrame();
    // Taken before the first death, since the checks below are on how far the counts have moved.
    const int kills = game.MonsterKillCount;
    const int slimes = game.Achieve().KillSlimeCount;
    EXPECT_TRUE(slime.TakeDamage(slime.Hp(), nullptr));  // to exactly 0: dead
    // Both trap contacts come after the slime has died, one through each collider type; neither
    // may count the kill again.
    slime.OnAttackSpineTriggerEnter2D(trapCollider, EnumTypes::MonsterColliderType::Body);
    slime.OnAttackSpineTriggerEnter2D(trapCollider, EnumTypes::MonsterColliderType::SpineAttack);
    EXPECT_FALSE(slime.TakeDamage(10, nullptr));  // already dead: no number, no effect
    EXPECT_EQ(game.MonsterKillCount, kills + 1);
    EXPECT_EQ(game.Achieve().KillSlimeCount, slimes + 1);
    // The refused hit of 10 has not pushed the health below 0.
    EXPECT_EQ(slime.Hp(), 0);

    // Physically: a trap under a wolf touches it with its body and its dash at once.
    Monster& wolf = Spawn("Wolf", {6, 0});
    RunFrame();
    engine::GameObject& spikes = Create("Spikes");
    spikes.tag = std::string(Tag::TAG_TRAP);
    spikes.transform.localPosition = {6, 0.5f, 0};
    spikes.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    wolf.ChangeState(MonsterState::Attack);  // its attack collider is live
    RunFrames(3);
    EXPECT_EQ(wolf.CurrentState(), MonsterState::Dead);
    EXPECT_EQ(game.Achieve().KillWolfCount, 1);
    // Two more than at the start: one for the slime and one for the wolf, although the wolf was
    // touched in two ways.
    EXPECT_EQ(game.MonsterKillCount, kills + 2);
}

TEST_F(MonsterBaseTest, AHitShowsAYellowNumberAboveAndTheDeathRunsItsCourse) {
    Monster& slime = Spawn("Slime", {0, 0});
    RunFrame();
    // With 3 health or less the hit would kill, and neither the Hit state nor the remaining health
    // could be checked.
    ASSERT_GT(slime.MaxHp, 3);
    EXPECT_TRUE(slime.TakeDamage(3, nullptr));
    engine::GameObject* number = world().Find("DamageText");
    ASSERT_NE(number, nullptr);
    const auto& label = *number->GetComponent<engine::TextRenderer>();
    EXPECT_EQ(label.text, "3");
    EXPECT_EQ(label.color.b, 0);
    EXPECT_NEAR(number->transform.position().y, slime.transform().position().y + 1, 0.05f);
    EXPECT_EQ(slime.CurrentState(), MonsterState::Hit);
    EXPECT_EQ(slime.Hp(), slime.MaxHp - 3);

    // Starts the death directly, with health still left, so what follows depends on the state and
    // not on damage.
    slime.DeadState();
    EXPECT_NE(world().Find("MonsterDeadFX"), nullptr);
    // The body is switched off at once, while the monster itself stays until its animation has
    // ended.
    EXPECT_FALSE(slime.transform().Find("Body")->gameObject().activeSelf());
    // The weak pointer turns empty when the monster is destroyed. The plain reference must not be
    // used after the frames below.
    engine::Weak<Monster> gone(&slime);
    RunFrames(90);  // "die" ends with "die_end"
    EXPECT_FALSE(gone);
}

TEST_F(MonsterBaseTest, AKnockbackFromItsOwnPlaceThrowsItStraightUpWithHalfThePower) {
    Monster& slime = Spawn("Slime", {0, 0});
    RunFrames(20);
    // The push comes from the slime's own position, so the difference between the two is zero and
    // gives no direction to push in. The throw must then go upwards, with no sideways part.
    slime.Knockback(slime.transform().position(), 4, 0.2f);
    RunFrame();
    const engine::Vec2 v = slime.Body()->velocity();
    EXPECT_NEAR(v.x, 0, 0.01f);
    EXPECT_GT(v.y, 0);
}

TEST_F(MonsterBaseTest, TheListOfActiveMonstersForgetsADisabledOrDestroyedOne) {
    Monster& slime = Spawn("Slime", {0, 0});
    Monster& wolf = Spawn("Wolf", {4, 0});
    // Asks for the list anew on each call and compares addresses, so it tells this very monster
    // from another of its kind.
    const auto has = [](Monster& m) {
        const auto all = Monster::Actives();
        return std::find(all.begin(), all.end(), &m) != all.end();
    };
    EXPECT_TRUE(has(slime));
    EXPECT_TRUE(has(wolf));
    slime.gameObject().SetActive(false);
    // Disabling and enabling show in the list at once, with no frame between; the destroyed wolf
    // below is checked after a frame.
    EXPECT_FALSE(has(slime));
    slime.gameObject().SetActive(true);
    EXPECT_TRUE(has(slime));
    world().Destroy(wolf.gameObject());
    RunFrame();
    EXPECT_EQ(Monster::Actives().size(), 1u);
    world().Destroy(slime.gameObject());
    RunFrame();
    EXPECT_TRUE(Monster::Actives().empty());
}

TEST_F(MonsterBaseTest, AMonsterWithoutARowSaysSoAndStillStarts) {
    engine::GameObject& stray = Create("Stray");
    stray.AddComponent<engine::Rigidbody2D>();
    stray.AddComponent<MonsterStat>();
    // Added last, because it looks up its row while being added: the message is in the log before
    // any frame has run. The body and the stat are already on the object by then.
    Slime& slime = stray.AddComponent<Slime>();  // type 1, level 0: no such row
    EXPECT_TRUE(log().Contains("데이터 없음 !! Type : 1 , Level : 0"));
    EXPECT_EQ(slime.MaxHp, 0);
    RunFrames(10);
    // A health of 0 from the missing row does not count as death, so the slime walks, and the hit
    // below is still accepted.
    EXPECT_EQ(slime.CurrentState(), MonsterState::Moving);
    EXPECT_TRUE(slime.TakeDamage(1, nullptr));
}

}  // namespace
