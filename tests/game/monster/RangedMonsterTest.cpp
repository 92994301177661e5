/*
 * Plays the mushroom, the spider, their shots and the web that holds the hero frame by frame, and
 * checks states, positions and timings, mostly against the objects' own tuning fields. Helpers
 * place a monster or a shot from its template, and a test then waits for a condition, where a
 * negative answer means it did not come within the limit. Objects are counted by name in one world
 * and the ground attacks' listener lists are static, so a test that loops over cases has to clear
 * each one away before the next.
 */
#include "MonsterTest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "game/character/states/StateGroundAttack.h"
#include "game/character/states/StateGroundAttack2nd.h"
#include "game/character/states/StateGroundAttack3nd.h"
#include "game/monster/Mushroom.h"
#include "game/monster/Mushroom_Bullet.h"
#include "game/monster/Spider.h"
#include "game/monster/SpiderWebFX.h"
#include "game/monster/Spider_Bullet.h"

#include <cmath>

namespace {

constexpr float kFrame = 1.0f / 60;
using EggState = Spider_Bullet::State;
constexpr auto GRAB = CharacterStates::UnusualState::SpiderWebGrab;

class RangedMonsterTest : public MonsterTest {
protected:
    // Takes the whole resource path, where Spawn puts "Monster/" in front itself. The reference is
    // to a component of an object in the world, so it must not be used once the shot has been
    // destroyed.
    template <class Kind>
    Kind& Shot(std::string_view path, engine::Vec2 at) {
        engine::GameObject* object = Managers::Resource().Instantiate(path);
        EXPECT_NE(object, nullptr) << path;
        object->transform.SetPosition({at.x, at.y, 0});
        return *object->GetComponent<Kind>();
    }
    Mushroom_Bullet& Spore(engine::Vec2 at, engine::Vec2 direction, int damage = 7) {
        Mushroom_Bullet& spore = Shot<Mushroom_Bullet>("Monster/Mushroom_Bullet", at);
        spore.SetDirection(direction);
        spore.SetDamage(damage);
        return spore;
    }
    Spider_Bullet& Egg(engine::Vec2 at) { return Shot<Spider_Bullet>("Monster/Spider_Bullet", at); }
    // A spider hanging at `at` that patrols [min, max].
    Spider& HangingSpider(engine::Vec2 at, float min, float max) {
        Spider& spider = Spawn<Spider>("Spider", at);
        spider.movementRangeMin.x = min;
        spider.movementRangeMax.x = max;
        return spider;
    }
    // Gives 0 when the monster is already in the state and -1 when it does not get there within
    // the limit. Chained calls therefore time one phase each, as a call counts from the frame
    // where the one before it stopped.
    float UntilState(Monster& monster, MonsterState state, float limit = 10) {
        return SecondsUntil([&] { return monster.CurrentState() == state; }, limit);
    }
    static bool Held(const CharacterController& hero) { return SpiderWebFX::IsHolding(&hero); }
    static float HeroAlpha(const CharacterController& hero) {
        return hero.gameObject().GetComponentInChildren<engine::SkeletonAnimation>()->color.a;
    }
    // The lists are static and outlive a web, so a web that went without taking its listener off
    // would show here. The third attack's list is left out, as entering that attack does not tear
    // a web.
    static bool GroundAttackListsEmpty() {
        return StateGroundAttack::OnEnterAction.empty() && StateGroundAttack2nd::OnEnterAction.empty();
    }
};

// The spore.

TEST_F(RangedMonsterTest, ASporeFliesTenUnitsThroughWallsAndIsGoneThere) {
    // The wall stands at x = 3 in the spore's path, so being at 5 after half a second proves that
    // it was not stopped.
    Block("Wall", {3, 1}, {1, 4});
    Mushroom_Bullet& spore = Spore({0, 1}, {1, 0});
    RunFrames(30);
    EXPECT_NEAR(spore.transform().position().x, 5, 0.05f);  // 10 units a second, through the wall
    EXPECT_TRUE(spore.IsFlying());
    RunFrames(29);
    EXPECT_EQ(CountNamed("Mushroom_Bullet"), 1);  // 9.83 units flown
    // 61 frames would make 10.17 units, so the ten-unit range ends within these two frames.
    RunFrames(2);
    EXPECT_EQ(CountNamed("Mushroom_Bullet"), 0);
}

TEST_F(RangedMonsterTest, WhatASporeDoesToWhatItMeets) {
    struct Case {
        const char* tag;
        bool hurts;
        bool bursts;
    };
    for (const Case c : {Case{"Player", true, true}, Case{"WeaponCollider", false, true}, Case{"Ground", false, false},
                         Case{"Monster", false, false}}) {
        audio().ClearRecords();
        Dummy& thing = Target({2, 1}, true);
        thing.gameObject().tag = c.tag;
        Mushroom_Bullet& spore = Spore({0, 1}, {1, 0}, 9);
        // 20 frames carry a spore 3.3 units, well past the thing at x = 2, so one that ignores it
        // has already gone through.
        RunFrames(20);
        EXPECT_EQ(thing.hits, c.hurts ? std::vector<int>{9} : std::vector<int>{}) << c.tag;
        // The count comes first: once the spore has been removed, the reference must not be read.
        const bool burst = CountNamed("Mushroom_Bullet") == 0 || !spore.IsFlying();
        EXPECT_EQ(burst, c.bursts) << c.tag;
        EXPECT_EQ(audio().PlayedBy("Effect"),
                  c.bursts ? std::vector<std::string>{"Sound/버섯포자파괴효과음"} : std::vector<std::string>{})
            << c.tag;
        // Both are taken away, since the next case counts spores by name and flies along the same
        // line. A burst spore may be gone already, hence the check on the count.
        world().Destroy(thing.gameObject());
        if (CountNamed("Mushroom_Bullet") > 0) world().Destroy(spore.gameObject());
        RunFrame();
    }
}

TEST_F(RangedMonsterTest, ABurstSporeStopsAndGoesAtTheEndOfItsDust) {
    Target({1, 1}, true);
    Mushroom_Bullet& spore = Spore({0, 1}, {1, 0});
    ASSERT_GE(SecondsUntil([&] { return !spore.IsFlying(); }, 1), 0);
    const float x = spore.transform().position().x;
    RunFrames(5);
    EXPECT_EQ(spore.transform().position().x, x);
    EXPECT_GE(SecondsUntil([&] { return CountNamed("Mushroom_Bullet") == 0; }, 0.5f), 0);  // "dust_end"
}

// The mushroom.

TEST_F(RangedMonsterTest, AMushroomWalksItsDelayWindsUpAndPuffsASporeAtWhereTheHeroStoodThen) {
    // Without a collider the target serves as an aim and does not stop the spore. Its height of 2
    // makes the shot go upwards, which tells it from one aimed after the move below.
    Target({3, 2});
    Mushroom& mushroom = Spawn<Mushroom>("Mushroom", {0, 0});
    mushroom.moveSpeed = 0;
    EXPECT_NEAR(UntilState(mushroom, MonsterState::AttackReady), mushroom.postAttackDelayTime + kFrame, 2.5f * kFrame);
    world().Find("Target")->transform.localPosition = {3, 0, 0};  // the aim was taken
    EXPECT_NEAR(UntilState(mushroom, MonsterState::Attack), mushroom.attackReadyTime, 2.5f * kFrame);
    ASSERT_GE(SecondsUntil([&] { return CountNamed("Mushroom_Bullet") == 1; }, 1), 0);  // "attack_show"
    Mushroom_Bullet& spore = *world().Find("Mushroom_Bullet")->GetComponent<Mushroom_Bullet>();
    EXPECT_NEAR(spore.transform().position().x, Mushroom::SPORE_MOUTH.x, 0.2f);
    const engine::Vec3 from = spore.transform().position();
    RunFrames(6);
    const engine::Vec3 to = spore.transform().position();
    // (3, 2) seen from the mushroom's position (0, 0) gives 3 across for 2 up.
    EXPECT_NEAR((to.x - from.x) / (to.y - from.y), 3 / 2.0f, 0.05f);  // up towards (3, 2), not level
    EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), 1, 0.05f);
    EXPECT_GE(UntilState(mushroom, MonsterState::Moving, 2), 0);  // "attack_end"
    EXPECT_NEAR(UntilState(mushroom, MonsterState::AttackReady), mushroom.postAttackDelayTime, 3 * kFrame);
}

TEST_F(RangedMonsterTest, AMushroomIsStaggeredAndForgetsItsTimersExceptWhileItFires) {
    Target({2, 0});
    Mushroom& mushroom = Spawn<Mushroom>("Mushroom", {0, 0});
    mushroom.moveSpeed = 0;
    ASSERT_GE(UntilState(mushroom, MonsterState::AttackReady), 0);
    RunFrames(10);
    EXPECT_TRUE(mushroom.TakeDamage(1, nullptr));
    EXPECT_EQ(mushroom.CurrentState(), MonsterState::Hit);
    ASSERT_GE(UntilState(mushroom, MonsterState::Moving, 2), 0);  // "hit_end"
    // A full delay after the stagger shows that the timers began again from zero instead of going
    // on.
    EXPECT_NEAR(UntilState(mushroom, MonsterState::AttackReady), mushroom.postAttackDelayTime, 3 * kFrame);
    ASSERT_GE(UntilState(mushroom, MonsterState::Attack), 0);
    // The damage still counts while it fires, as the true result shows, but the state does not
    // change to Hit.
    EXPECT_TRUE(mushroom.TakeDamage(1, nullptr));
    EXPECT_EQ(mushroom.CurrentState(), MonsterState::Attack);
}

TEST_F(RangedMonsterTest, AMushroomsDeathCountsAsAMushroomKill) {
    Mushroom& mushroom = Spawn<Mushroom>("Mushroom", {0, 0});
    RunFrame();
    const int kills = Managers::Game().Achieve().kIllMushroomCount;
    EXPECT_TRUE(mushroom.TakeDamage(mushroom.Hp(), nullptr));
    // A dead mushroom refuses the hit, so a second blow cannot count the kill twice.
    EXPECT_FALSE(mushroom.TakeDamage(1, nullptr));
    EXPECT_EQ(Managers::Game().Achieve().kIllMushroomCount, kills + 1);
}

// The spider.

TEST_F(RangedMonsterTest, ASpiderWindsUpInTwoStagesAndDropsThreeEggs) {
    Target({0.5f, 0});
    Spider& spider = HangingSpider({0, 1.6f}, -3, 3);
    spider.moveSpeed = 0;
    EXPECT_LT(UntilState(spider, MonsterState::AttackReady), 2 * kFrame);  // its first sighting attacks at once
    const float first = UntilState(spider, MonsterState::AttackReadyLoop, 2);  // "attack_ready_end"
    EXPECT_GT(first, 0.1f);
    // Timed from the loop on, so attackReadyTime does not include the first stage.
    EXPECT_NEAR(UntilState(spider, MonsterState::Attack), spider.attackReadyTime, 2.5f * kFrame);
    ASSERT_GE(SecondsUntil([&] { return CountNamed("Spider_Bullet") == 3; }, 1), 0);  // "attack_show"
    EXPECT_GE(UntilState(spider, MonsterState::Moving, 2), 0);  // "attack_end"
    EXPECT_NEAR(UntilState(spider, MonsterState::AttackReady), spider.postAttackDelayTime, 3 * kFrame);
}

TEST_F(RangedMonsterTest, ASpiderTurnsAtTheEndsOfItsStretchWithoutMovingThatFrame) {
    Spider& spider = HangingSpider({0, 3}, -1, 1);
    RunFrame();
    // This is 0.01 short of the end at 1, so the next step would pass it.
    spider.transform().SetPosition({0.99f, 3, 0});
    ASSERT_EQ(spider.Dir(), 1);
    RunFrame();
    EXPECT_EQ(spider.Dir(), -1);
    EXPECT_FLOAT_EQ(spider.transform().position().x, 0.99f);
    RunFrame();
    EXPECT_LT(spider.transform().position().x, 0.99f);
    // Knocked out beyond an end, it walks back in rather than turning on the spot.
    spider.transform().SetPosition({1.5f, 3, 0});
    RunFrames(3);
    // A spider that turned on each frame out here would stay at about 1.5 and run into the limit.
    EXPECT_GE(SecondsUntil([&] { return spider.transform().position().x < 1; }, 2), 0);
}

TEST_F(RangedMonsterTest, NoSpiderWindsUpWhileTheHeroIsHeldInAWeb) {
    CharacterController& hero = Hero({0, 0}, false);
    Spider& spider = HangingSpider({0, 1.6f}, -3, 3);
    spider.moveSpeed = 0;
    // The entry is set by hand, without a web, so it is this value alone that holds the spider
    // back.
    hero.UnusualState[GRAB] = 1;
    // Below 0 means the limit ran out: three seconds pass without a wind-up.
    EXPECT_LT(UntilState(spider, MonsterState::AttackReady, 3), 0);
    hero.UnusualState[GRAB] = 0;
    EXPECT_GE(UntilState(spider, MonsterState::AttackReady, 1), 0);
}

TEST_F(RangedMonsterTest, ASpiderDiesQuietlyButCountsInTheRun) {
    Spider& spider = HangingSpider({0, 3}, -3, 3);
    RunFrame();
    audio().ClearRecords();
    const PlayerData::Achievements before = Managers::Game().Achieve();
    const int runKills = Managers::Game().MonsterKillCount;
    EXPECT_TRUE(spider.TakeDamage(spider.Hp(), nullptr));
    EXPECT_EQ(spider.CurrentState(), MonsterState::Dead);
    EXPECT_EQ(Managers::Game().MonsterKillCount, runKills + 1);
    const PlayerData::Achievements after = Managers::Game().Achieve();
    // The sum over the four kinds stays the same, so the kill goes into the run's count and to
    // none of them.
    EXPECT_EQ(after.KillSlimeCount + after.kIllMushroomCount + after.KillWolfCount + after.KillOgreCount,
              before.KillSlimeCount + before.kIllMushroomCount + before.KillWolfCount + before.KillOgreCount);
    EXPECT_EQ(audio().PlayedBy("Effect"), std::vector<std::string>{});
}

// The egg.

TEST_F(RangedMonsterTest, AnEggFallsRestsWarnsAndBurstsCatchingAHeroInItsWeb) {
    struct Case {
        const char* name;
        float heroX;        // from the egg
        bool warnsAtOnce;   // the hero is inside its search area
        bool catches;       // the hero is inside its web area
    };
    for (const Case c : {Case{"beside it", 0.5f, true, true}, Case{"near it", 2.0f, true, false},
                         Case{"far from it", 8.0f, false, false}}) {
        CharacterController& hero = Hero({c.heroX, 0}, false);
        Spider_Bullet& egg = Egg({0, 1});
        RunFrame();
        EXPECT_EQ(egg.CurrentState(), EggState::projectile) << c.name;
        const float settle = SecondsUntil([&] { return egg.CurrentState() != EggState::projectile; }, 3);
        // The egg has been flying for a frame already when this wait begins, which the two frames
        // of slack cover.
        EXPECT_GE(settle, Spider_Bullet::SETTLE_AGE - 2 * kFrame) << c.name;
        EXPECT_NEAR(egg.transform().position().y, 0, 0.05f) << c.name;  // on the floor
        const float warn = SecondsUntil([&] { return egg.CurrentState() == EggState::Egg_Warning; }, 5);
        // With the hero near, the warning is up as soon as the egg has settled, so the wait is
        // about 0. Otherwise the egg waits out autoBoomTime.
        EXPECT_NEAR(warn, c.warnsAtOnce ? 0 : egg.autoBoomTime, 3 * kFrame) << c.name;
        EXPECT_NEAR(SecondsUntil([&] { return egg.CurrentState() == EggState::SpiderWeb; }, 3), egg.boomCountDownTime,
                    2.5f * kFrame)
            << c.name;
        ASSERT_GE(SecondsUntil([&] { return CountNamed("Spider_Bullet") == 0; }, 2), 0) << c.name;  // "egg_boom_end"
        // Checked after the egg has gone, so the hold must outlast the egg that made it.
        EXPECT_EQ(Held(hero), c.catches) << c.name;
        EXPECT_EQ(CountNamed("SpiderWebFX"), c.catches ? 1 : 0) << c.name;
        EXPECT_EQ(HeroAlpha(hero), c.catches ? 0 : 1) << c.name;
        hero.DestroyCharacter();
        if (engine::GameObject* web = world().Find("SpiderWebFX")) world().Destroy(*web);
        RunFrames(2);
    }
}

TEST_F(RangedMonsterTest, TwoEggsBurstingOverTheHeroCatchItOnce) {
    CharacterController& hero = Hero({0, 0}, false);
    // Each egg starts 0.4 to one side of the hero, nearer than the 0.5 that was a catch above, so
    // either would catch it alone.
    Egg({-0.4f, 1});
    Egg({0.4f, 1});
    ASSERT_GE(SecondsUntil([&] { return CountNamed("Spider_Bullet") == 0; }, 5), 0);
    EXPECT_TRUE(Held(hero));
    EXPECT_EQ(CountNamed("SpiderWebFX"), 1);
}

// The web.

TEST_F(RangedMonsterTest, TheFirstAndTheSecondGroundAttackTearTheWebAndTheThirdDoesNot) {
    CharacterController& hero = Hero({0, 0}, false);
    struct Case {
        const char* step;
        engine::Listeners<>* onEnter;
        bool tears;
    };
    for (const Case c : {Case{"first", &StateGroundAttack::OnEnterAction, true},
                         Case{"second", &StateGroundAttack2nd::OnEnterAction, true},
                         Case{"third", &StateGroundAttack3nd::OnEnterAction, false}}) {
        SpiderWebFX::Hold(hero, hero.transform());
        RunFrame();
        ASSERT_TRUE(Held(hero)) << c.step;
        c.onEnter->Invoke();
        // The hero is free as soon as the event returns, while the web object stays for its
        // closing, which is waited for below.
        EXPECT_EQ(Held(hero), !c.tears) << c.step;
        EXPECT_EQ(HeroAlpha(hero), c.tears ? 1 : 0) << c.step;
        // The third attack left the web in place, so the first attack's event clears it; the wait
        // below would otherwise run out.
        if (!c.tears) StateGroundAttack::OnEnterAction.Invoke();
        EXPECT_GE(SecondsUntil([&] { return CountNamed("SpiderWebFX") == 0; }, 1), 0) << c.step;  // its closing
    }
}

TEST_F(RangedMonsterTest, AnAttackPressFreesTheHeldHeroAndAJumpAttackDoesNot) {
    CharacterController& hero = Hero({0, 0});
    SpiderWebFX::Hold(hero, hero.transform());
    RunFrames(3);
    EXPECT_TRUE(In(hero, MovementStates::Idle));  // caught, it stands
    // The jump attack runs from start to end before the hold is checked, so no part of it may tear
    // the web.
    hero.SetState(MovementStates::JumpAttack);
    ASSERT_TRUE(RunUntil([&] { return In(hero, MovementStates::JumpAttack); }, 3));
    ASSERT_TRUE(RunUntil([&] { return !In(hero, MovementStates::JumpAttack); }, 240));
    EXPECT_TRUE(Held(hero));
    // The press itself does not name the web; it leads into the ground attack, and entering that
    // attack is what tears it.
    hero.AttackButtonClick();
    RunFrames(2);
    EXPECT_TRUE(In(hero, MovementStates::GroundAttack));
    EXPECT_FALSE(Held(hero));
    EXPECT_EQ(HeroAlpha(hero), 1);
}

TEST_F(RangedMonsterTest, TheWebFollowsTheHeroAndLetsGoWhenItsRoomIsLeft) {
    CharacterController& hero = Hero({0, 0}, false);
    engine::GameObject& room = Create("Room");
    engine::GameObject& egg = Create("Egg", &room);
    // The web is made next to the given transform, under the egg's parent, so it does not depend
    // on the egg staying.
    SpiderWebFX::Hold(hero, egg.transform);
    RunFrame();
    engine::Transform* web = room.transform.Find("SpiderWebFX");
    ASSERT_NE(web, nullptr);  // it belongs to the room
    hero.transform().SetPosition({4, 0, 0});
    RunFrame();
    EXPECT_NEAR(web->position().x, 4, 1e-4f);
    EXPECT_NEAR(web->position().y, At(hero).y + SpiderWebFX::HERO_OFFSET_Y, 1e-4f);
    // Destroying the room takes the web along without a tear, so the web's own end has to do the
    // release: the hero is let go and shown again, and both lists are emptied.
    world().Destroy(room);
    RunFrame();
    EXPECT_FALSE(Held(hero));
    EXPECT_EQ(HeroAlpha(hero), 1);
    EXPECT_TRUE(GroundAttackListsEmpty());
}

TEST_F(RangedMonsterTest, AWebLeavesTheGroundAttacksListsWhenDisabledAndWhenDestroyed) {
    CharacterController& hero = Hero({0, 0}, false);
    SpiderWebFX::Hold(hero, hero.transform());
    RunFrame();
    engine::GameObject& web = *world().Find("SpiderWebFX");
    EXPECT_FALSE(GroundAttackListsEmpty());
    // No frame runs before the next check, so the listeners come off during SetActive itself.
    web.SetActive(false);
    EXPECT_TRUE(GroundAttackListsEmpty());
    StateGroundAttack::OnEnterAction.Invoke();
    EXPECT_TRUE(Held(hero));  // a disabled web hears nothing
    web.SetActive(true);
    EXPECT_FALSE(GroundAttackListsEmpty());
    world().Destroy(web);
    RunFrame();
    EXPECT_TRUE(GroundAttackListsEmpty());
    EXPECT_FALSE(Held(hero));
}

}  // namespace
