// Destruction: gone at once for every lookup and Weak handle, torn down (OnDisable, OnDestroy)
// and freed at the end of the frame, so code running on a destroyed object finishes safely.

#include "tests/EngineTest.h"

#include "engine/core/Weak.h"

#include <gmock/gmock.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// What a hit can land on: implemented by components that are not related otherwise.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Damage(int amount) = 0;
};

// The interface has no tie to Component, so a handle of that type has to learn from the component
// behind it whether the target is still alive.
class Crate final : public engine::Component, public IDamageable {
public:
    int hits = 0;
    void Damage(int amount) override { hits += amount; }
};

class Marker final : public engine::Component {};

}  // namespace

using EngineDestroy = EngineTest;

TEST_F(EngineDestroy, LookupsLoseTheObjectAtOnceAndTeardownWaitsForTheEndOfTheFrame) {
    engine::GameObject& room = Create("Room");
    engine::GameObject& enemy = Create("Enemy", &room);
    enemy.tag = "Enemy";
    enemy.AddComponent<Recorder>();
    engine::GameObject& sword = Create("Sword", &enemy);
    sword.AddComponent<Marker>();
    sword.AddComponent<Recorder>();
    // Creation order decides who has had Update when the kill happens: Enemy and Sword come before
    // Killer, and After comes behind it.
    Recorder& killer = CreateRecorded("Killer");
    CreateRecorded("After");
    RunFrame();

    // The checks run inside the hook, in the middle of the frame. Checked after the frame, they
    // would also pass if the lookups only lost the object at teardown.
    killer.on["Update"] = [&] {
        world().Destroy(enemy);
        // Everything that looks the object up sees it gone in the same instant.
        EXPECT_EQ(world().Find("Enemy"), nullptr);
        EXPECT_EQ(world().Find("Sword"), nullptr);
        EXPECT_EQ(world().FindWithTag("Enemy"), nullptr);
        EXPECT_THAT(world().FindGameObjectsWithTag("Enemy"), IsEmpty());
        EXPECT_EQ(room.transform.childCount(), 0);
        EXPECT_EQ(room.transform.Find("Enemy/Sword"), nullptr);
        // Passing true includes inactive objects, so null here means that the object is destroyed
        // and not just switched off.
        EXPECT_EQ(room.GetComponentInChildren<Marker>(true), nullptr);
        EXPECT_EQ(world().FindObjectOfType<Marker>(true), nullptr);
        EXPECT_EQ(sword.GetComponent<Marker>(), nullptr);
        // The references may still be used here because the memory is kept until the end of the
        // frame.
        EXPECT_FALSE(enemy.IsAlive());
        EXPECT_FALSE(sword.transform.IsAlive());
        EXPECT_FALSE(enemy.activeInHierarchy());
    };
    ClearRecorded();
    RunFrame();

    // Enemy and Sword had their Update before the kill but get no LateUpdate. The teardown takes
    // the parent first and finishes each object, OnDisable and OnDestroy, before going on to the
    // next.
    EXPECT_THAT(messages(), ElementsAre("Enemy.Update", "Sword.Update", "Killer.Update", "After.Update",
                                        "Killer.LateUpdate", "After.LateUpdate",  // no more frame messages
                                        "Enemy.OnDisable", "Enemy.OnDestroy",     // then the teardown
                                        "Sword.OnDisable", "Sword.OnDestroy"));
    EXPECT_THAT(world().roots(), ElementsAre(&room, &killer.gameObject(), world().Find("After")));
}

TEST_F(EngineDestroy, DestroyingTwiceOrAfterTheParentIsHarmless) {
    engine::GameObject& enemy = Create("Enemy");
    enemy.AddComponent<Recorder>();
    engine::GameObject& eye = Create("Eye", &enemy);
    Recorder& eyeRecorder = eye.AddComponent<Recorder>();
    // All four calls come before a frame runs, while the references are still valid. Eye is
    // already dead through its parent, yet each recorder must get just one OnDisable and one
    // OnDestroy.
    world().Destroy(enemy);
    world().Destroy(enemy);
    world().Destroy(eye);
    world().Destroy(eyeRecorder);
    ClearRecorded();
    RunFrame();
    EXPECT_THAT(messages(), ElementsAre("Enemy.OnDisable", "Enemy.OnDestroy", "Eye.OnDisable", "Eye.OnDestroy"));
}

// Each OnDestroy destroys the next object, so the teardown has to go on until nothing new is
// waiting. A single pass over the objects known at its start would leave Minion for the next
// frame.
TEST_F(EngineDestroy, WhatOnDestroyDestroysGoesInTheSameFrame) {
    Recorder& boss = CreateRecorded("Boss");
    Recorder& minion = CreateRecorded("Minion");
    Recorder& shadow = CreateRecorded("Shadow");
    boss.on["OnDestroy"] = [&] { world().Destroy(minion.gameObject()); };
    minion.on["OnDestroy"] = [&] { world().Destroy(shadow.gameObject()); };
    RunFrame();
    ClearRecorded();

    world().Destroy(boss.gameObject());
    RunFrame();
    EXPECT_THAT(Recorded({"OnDestroy"}), ElementsAre("Boss.OnDestroy", "Minion.OnDestroy", "Shadow.OnDestroy"));
    EXPECT_THAT(world().roots(), IsEmpty());
}

TEST_F(EngineDestroy, DestroyingOneComponentKeepsItsObject) {
    engine::GameObject& hero = Create("Hero");
    Recorder& a = hero.AddComponent<Recorder>();
    a.label = "A";
    Recorder& b = hero.AddComponent<Recorder>();
    b.label = "B";
    Marker& marker = hero.AddComponent<Marker>();
    RunFrame();
    ClearRecorded();

    engine::Weak<Recorder> weakA(&a);
    world().Destroy(a);
    world().Destroy(marker);
    EXPECT_FALSE(weakA);
    EXPECT_EQ(hero.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(hero.GetComponent<Recorder>(), &b);
    // Of three components only B is left in the list, although the other two haven't been freed
    // yet.
    EXPECT_EQ(hero.components().size(), 1u);
    EXPECT_THAT(messages(), IsEmpty()) << "teardown waits for the end of the frame";

    RunFrame();
    // B goes through a normal frame before A is torn down. The Marker records nothing, so it
    // doesn't show.
    EXPECT_THAT(messages(), ElementsAre("B.Update", "B.LateUpdate", "A.OnDisable", "A.OnDestroy"));
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_EQ(world().Find("Hero"), &hero);
}

TEST_F(EngineDestroy, ASleepingObjectIsFreedWithoutMessages) {
    engine::GameObject& sleeper = Create("Sleeper");
    // Switched off before the component is added, so Awake is never sent, and without Awake there
    // is no OnDestroy.
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>();
    world().Destroy(sleeper);
    RunFrame();
    EXPECT_THAT(messages(), IsEmpty()) << "never awoken, so never destroyed as far as it knows";

    // Awoken, then put to sleep: OnDestroy without a second OnDisable.
    Recorder& napper = CreateRecorded("Napper");
    // The OnDisable is sent here and then cleared, so a second one at teardown would show in the
    // list.
    napper.gameObject().SetActive(false);
    ClearRecorded();
    world().Destroy(napper.gameObject());
    RunFrame();
    EXPECT_THAT(messages(), ElementsAre("Napper.OnDestroy"));
}

TEST_F(EngineDestroy, WeakHandlesReadNullOnceTheTargetIsDestroyed) {
    engine::GameObject& box = Create("Box");
    Crate& crate = box.AddComponent<Crate>();
    engine::Weak<engine::GameObject> object(&box);
    engine::Weak<engine::Transform> transform(&box.transform);
    engine::Weak<Crate> component(&crate);
    // Converting a handle to a base type or copying it must keep the tie to the target, so all six
    // are checked against the same destruction.
    engine::Weak<engine::Component> base = component;
    engine::Weak<IDamageable> target(&crate);
    const engine::Weak<IDamageable> copy = target;

    target->Damage(2);
    EXPECT_EQ(crate.hits, 2);
    EXPECT_TRUE(object && transform && component && base && target && copy);
    EXPECT_TRUE(target == &crate);

    world().Destroy(box);
    // No frame has run since Destroy, so the object is still in memory: the handles go by its
    // destroyed state and not by its release.
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_EQ(transform.get(), nullptr);
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_EQ(base.get(), nullptr);
    EXPECT_EQ(target.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_TRUE(target == nullptr);

    RunFrame();  // the memory is gone now; the handles must not touch it
    EXPECT_FALSE(object);
    EXPECT_FALSE(target);
    // Making a new handle from a dead one must work as well, even though the target has been
    // freed.
    EXPECT_EQ(engine::Weak<IDamageable>(target).get(), nullptr);
}

TEST_F(EngineDestroy, AWeakHandleToAComponentDiesWithTheComponentAlone) {
    engine::GameObject& box = Create("Box");
    Crate& crate = box.AddComponent<Crate>();
    engine::Weak<IDamageable> target(&crate);
    engine::Weak<engine::GameObject> object(&box);
    world().Destroy(crate);
    EXPECT_FALSE(target);
    EXPECT_TRUE(object);
    engine::Weak<IDamageable> empty;
    EXPECT_FALSE(empty);
    // One handle has lost its target and the other never had one; the comparison treats both as
    // null.
    EXPECT_TRUE(empty == target) << "two dead handles compare equal";
}

// Things done to an object in the frame it was destroyed must not keep any part of it around
// after it is freed.
TEST_F(EngineDestroy, WorkOnAnObjectAfterItsDestructionDiesWithIt) {
    engine::GameObject& enemy = Create("Enemy");
    engine::GameObject& holder = Create("Holder");
    world().Destroy(enemy);

    engine::GameObject& spark = Create("Spark", &enemy);  // e.g. an effect spawned at a dying enemy
    Recorder& late = enemy.AddComponent<Recorder>();
    engine::Weak<Recorder> weakLate(&late);
    // The move has no effect: Holder gets no child, now or after the teardown. Otherwise it would
    // keep a pointer to an object that is about to be freed.
    enemy.transform.SetParent(&holder.transform);  // e.g. returning it to a pool
    EXPECT_FALSE(spark.activeInHierarchy());
    EXPECT_FALSE(weakLate) << "a component added to a destroyed object is destroyed with it";
    EXPECT_EQ(holder.transform.childCount(), 0);

    RunFrames(2);
    EXPECT_EQ(world().Find("Spark"), nullptr);
    EXPECT_THAT(world().roots(), ElementsAre(&holder));
    EXPECT_EQ(holder.transform.childCount(), 0);
    // The late recorder never got Awake, so it gets no OnDestroy either.
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(EngineDestroy, OnDestroyMaySpawnUnderTheDyingTree) {
    engine::GameObject& boss = Create("Boss");
    engine::GameObject& arm = Create("Arm", &boss);
    Create("Leg", &boss).AddComponent<Recorder>();
    Recorder& armRecorder = arm.AddComponent<Recorder>();
    armRecorder.on["OnDestroy"] = [&] {
        // These children are added while Arm is being torn down and Leg is still to come. The list
        // may move in memory as it grows, so the teardown can't rely on its old position.
        for (int i = 0; i < 16; ++i) Create("Debris", &boss);  // grows the list being torn down
        // Has no parent, so it isn't part of the dying tree and must survive.
        Create("Loot");
    };
    world().Destroy(boss);
    RunFrames(2);
    EXPECT_EQ(world().Find("Debris"), nullptr);
    ASSERT_NE(world().Find("Loot"), nullptr);
    EXPECT_THAT(world().roots(), ElementsAre(world().Find("Loot")));
    // Leg's message after Arm's shows that the walk reached the remaining child in spite of the
    // growth.
    EXPECT_THAT(Recorded({"OnDestroy"}), ElementsAre("Arm.OnDestroy", "Leg.OnDestroy"));
}

// No frame is run: the list of roots closes the gap as soon as B is destroyed, and the index of C
// drops from 2 to 1.
TEST_F(EngineDestroy, RootsKeepTheirOrderAndSiblingIndex) {
    engine::GameObject& a = Create("A");
    engine::GameObject& b = Create("B");
    engine::GameObject& c = Create("C");
    world().Destroy(b);
    EXPECT_THAT(world().roots(), ElementsAre(&a, &c));
    EXPECT_EQ(c.transform.GetSiblingIndex(), 1);
    EXPECT_THAT(world().roots(), Not(Contains(&b)));
}
