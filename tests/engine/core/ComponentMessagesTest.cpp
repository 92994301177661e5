// The order in which the engine sends its messages to components: creation, the first frame,
// every frame, and activation changes.

#include "tests/EngineTest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using EngineMessages = EngineTest;

// The list is compared straight after AddComponent with no frame in between, so both messages must
// already have been sent when the call returns.
TEST_F(EngineMessages, AwakeAndOnEnableRunInsideAddComponent) {
    engine::GameObject& hero = Create("Hero");
    RunFrame();  // creation between frames or in a frame must not matter
    ASSERT_THAT(messages(), IsEmpty());

    hero.AddComponent<Recorder>();
    EXPECT_THAT(messages(), ElementsAre("Hero.Awake", "Hero.OnEnable"));
}

TEST_F(EngineMessages, StartOpensTheNextFrameBeforeFixedUpdateAndUpdate) {
    // Fixed steps are put in the record here because their place between Start and Update is what
    // the test checks.
    CreateRecorded("Hero").recordFixedUpdate = true;
    // Drops the Awake and OnEnable sent at creation, so the expected list begins with the frame
    // itself.
    ClearRecorded();

    engine().RunFrame(0.04);  // two fixed steps are due in this frame
    EXPECT_THAT(messages(), ElementsAre("Hero.Start", "Hero.FixedUpdate", "Hero.FixedUpdate", "Hero.Update",
                                        "Hero.LateUpdate"));

    ClearRecorded();
    engine().RunFrame(0.04);
    EXPECT_THAT(Recorded({"Start"}), IsEmpty()) << "Start runs once";
}

// Messages are grouped by kind and not by object: with two objects the order is A, B for Update
// and then A, B for LateUpdate. The first frame uses up both Starts, so they don't appear in the
// second.
TEST_F(EngineMessages, EveryUpdateOfAFrameComesBeforeAnyLateUpdate) {
    CreateRecorded("A");
    CreateRecorded("B");
    RunFrame();
    ClearRecorded();

    RunFrame();
    EXPECT_THAT(messages(), ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

// A component created while a frame runs gets Awake and OnEnable at once, and nothing else of
// that frame: its Start opens the next one.
TEST_F(EngineMessages, AComponentCreatedDuringAFrameStartsOnlyInTheNextFrame) {
    // The same result is expected whichever phase the creation happens in. Even an object made in
    // Start, before the fixed steps and Update of that frame, must wait for the next frame.
    for (const std::string during : {"Start", "FixedUpdate", "Update", "LateUpdate"}) {
        SCOPED_TRACE("created during " + during);
        Recorder& spawner = CreateRecorded("Spawner");
        spawner.recordFixedUpdate = true;
        // The hook runs on each call of its message, and FixedUpdate comes twice in this frame.
        // Without the flag a second "Late" would be created and the lists below would no longer
        // match.
        bool spawned = false;
        spawner.on[during] = [&] {
            if (spawned) return;
            spawned = true;
            CreateRecorded("Late").recordFixedUpdate = true;
        };
        ClearRecorded();
        engine().RunFrame(0.04);  // the spawner's first frame, with two fixed steps
        ASSERT_TRUE(spawned);

        // The spawner's own messages are mixed in with these, so only those of the new object are
        // kept for the comparison.
        std::vector<std::string> late;
        for (const std::string& m : messages())
            if (m.starts_with("Late.")) late.push_back(m);
        EXPECT_THAT(late, ElementsAre("Late.Awake", "Late.OnEnable"));

        ClearRecorded();
        engine().RunFrame(0.04);
        std::vector<std::string> next;
        for (const std::string& m : messages())
            if (m.starts_with("Late.")) next.push_back(m);
        EXPECT_THAT(next, ElementsAre("Late.Start", "Late.FixedUpdate", "Late.FixedUpdate", "Late.Update",
                                      "Late.LateUpdate"));

        // Both objects go before the next round, since a leftover "Late" would add its messages to
        // the next lists. The frame completes the teardown and the clear drops its messages. The
        // hook also refers to locals of this round, so the spawner must not outlive it.
        world().Destroy(spawner.gameObject());
        world().Destroy(*world().Find("Late"));
        RunFrame();
        ClearRecorded();
    }
}

// Messages go from the parent down. Cape was switched off by itself beforehand, so it is already
// disabled and gets neither OnDisable nor OnEnable when Body changes.
TEST_F(EngineMessages, DeactivatingAnObjectDisablesItsWholeTreeAndBack) {
    engine::GameObject& body = Create("Body");
    body.AddComponent<Recorder>();
    engine::GameObject& arm = Create("Arm", &body);
    arm.AddComponent<Recorder>();
    engine::GameObject& shield = Create("Shield", &arm);
    shield.AddComponent<Recorder>();
    engine::GameObject& cape = Create("Cape", &body);
    cape.AddComponent<Recorder>();
    cape.SetActive(false);
    RunFrame();
    ClearRecorded();

    body.SetActive(false);
    EXPECT_THAT(messages(), ElementsAre("Body.OnDisable", "Arm.OnDisable", "Shield.OnDisable"));
    EXPECT_FALSE(shield.activeInHierarchy());
    // Switching off a parent leaves the child's own flag alone. That flag is what lets Shield come
    // back with Body while Cape stays off.
    EXPECT_TRUE(shield.activeSelf());

    ClearRecorded();
    RunFrames(3);
    EXPECT_THAT(messages(), IsEmpty()) << "an inactive tree gets no frame messages";

    body.SetActive(true);
    EXPECT_THAT(messages(), ElementsAre("Body.OnEnable", "Arm.OnEnable", "Shield.OnEnable"));
    EXPECT_FALSE(cape.activeInHierarchy()) << "a child switched off itself stays off";

    ClearRecorded();
    body.SetActive(true);
    EXPECT_THAT(messages(), IsEmpty()) << "activating an active object sends nothing";
}

TEST_F(EngineMessages, DisablingAComponentStopsItsFrameMessagesOnly) {
    Recorder& a = CreateRecorded("A");
    engine::GameObject& owner = a.gameObject();
    Recorder& b = owner.AddComponent<Recorder>();
    // Both recorders sit on the same object, so the second needs its own label to be told apart in
    // the messages.
    b.label = "B";
    RunFrame();
    ClearRecorded();

    a.SetEnabled(false);
    EXPECT_THAT(messages(), ElementsAre("A.OnDisable"));
    EXPECT_FALSE(a.isActiveAndEnabled());
    RunFrame();
    EXPECT_THAT(Recorded({"Update"}), ElementsAre("B.Update"));

    ClearRecorded();
    // Setting the state a component already has sends nothing, so OnDisable and OnEnable stay
    // paired.
    a.SetEnabled(false);
    EXPECT_THAT(messages(), IsEmpty());
    a.SetEnabled(true);
    EXPECT_THAT(messages(), ElementsAre("A.OnEnable"));
    RunFrame();
    EXPECT_THAT(Recorded({"Start", "Update"}), ElementsAre("A.Update", "B.Update")) << "no second Start";
}

// The component is enabled when created, so Awake and OnEnable come at once, but it is disabled
// before any frame runs. Start is then held back through three frames and not lost.
TEST_F(EngineMessages, AComponentDisabledBeforeItsFirstFrameStartsWhenFirstEnabled) {
    Recorder& a = CreateRecorded("A");
    a.SetEnabled(false);
    RunFrames(3);
    EXPECT_THAT(messages(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));

    ClearRecorded();
    a.SetEnabled(true);
    EXPECT_THAT(messages(), ElementsAre("A.OnEnable"));
    // Enabling sends only OnEnable; Start still waits for a frame. The record isn't cleared in
    // between, so OnEnable leads this list too.
    RunFrame();
    EXPECT_THAT(messages(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

// An object created inactive, or added under an inactive parent, sleeps: Awake waits for its
// first activation, even when the component itself is disabled by then.
TEST_F(EngineMessages, AwakeWaitsForTheFirstActivation) {
    engine::GameObject& parent = Create("Parent");
    parent.SetActive(false);
    engine::GameObject& child = Create("Child", &parent);
    Recorder& sleeper = child.AddComponent<Recorder>();
    Recorder& disabled = child.AddComponent<Recorder>();
    disabled.label = "Disabled";
    // Disabling a component that hasn't woken sends no OnDisable, because it never had an
    // OnEnable.
    disabled.SetEnabled(false);
    RunFrames(2);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(sleeper.isActiveAndEnabled());

    parent.SetActive(true);
    // Components wake one after the other: the first gets Awake and OnEnable before the second
    // gets its Awake. The disabled one wakes too, but without OnEnable.
    EXPECT_THAT(messages(), ElementsAre("Child.Awake", "Child.OnEnable", "Disabled.Awake"));

    ClearRecorded();
    RunFrame();
    EXPECT_THAT(messages(), ElementsAre("Child.Start", "Child.Update", "Child.LateUpdate"));

    ClearRecorded();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(messages(), ElementsAre("Child.OnDisable", "Child.OnEnable")) << "Awake runs once";
}

TEST_F(EngineMessages, AnObjectSwitchedOffInAwakeIsNotEnabled) {
    engine::GameObject& ghost = Create("Ghost");
    ghost.SetActive(false);
    Recorder& sleeper = ghost.AddComponent<Recorder>();
    // The hook switches the object off while the outer SetActive(true) is still at work, so the
    // state has to be looked at again between Awake and OnEnable. As OnEnable was never sent, no
    // OnDisable follows either.
    sleeper.on["Awake"] = [&] { ghost.SetActive(false); };
    ghost.SetActive(true);
    EXPECT_THAT(messages(), ElementsAre("Ghost.Awake"));
    RunFrame();
    EXPECT_THAT(messages(), ElementsAre("Ghost.Awake"));
}

TEST_F(EngineMessages, ApplicationPauseAndQuitReachLiveComponentsOnly) {
    CreateRecorded("Awake");
    Recorder& off = CreateRecorded("Off");
    off.SetEnabled(false);
    RunFrame();
    ClearRecorded();

    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    EXPECT_THAT(messages(), ElementsAre("Awake.OnApplicationPause(true)", "Awake.OnApplicationPause(false)"));

    ClearRecorded();
    engine().Shutdown();
    // Quit comes first, while the components are still enabled. "Off" is disabled, so it gets
    // neither the quit message nor a second OnDisable, but it was awoken and therefore gets
    // OnDestroy.
    EXPECT_THAT(messages(), ElementsAre("Awake.OnApplicationQuit", "Awake.OnDisable", "Awake.OnDestroy",
                                        "Off.OnDestroy"));
    // No frame runs after Shutdown, so the objects must be gone by the time it returns.
    EXPECT_THAT(world().roots(), IsEmpty());
}

// A component may remove itself when it wakes (a one-time set-up, say); its neighbours must
// still get their messages.
TEST_F(EngineMessages, AComponentRemovingItselfOnWakeSkipsNoNeighbour) {
    for (const std::string when : {"Awake", "OnEnable"}) {
        SCOPED_TRACE(when);
        engine::GameObject& box = Create("Box");
        // The box is inactive while it is filled, so both components wake in one pass when it is
        // activated. That puts the removal in the middle of the walk over the component list.
        box.SetActive(false);
        Recorder& once = box.AddComponent<Recorder>();
        once.label = "Once";
        once.on[when] = [&] { world().Destroy(once); };
        Recorder& next = box.AddComponent<Recorder>();
        next.label = "Next";
        ClearRecorded();

        box.SetActive(true);
        // Only the neighbour's OnEnable is asked for, since the messages the removed component
        // still gets differ between the two rounds.
        EXPECT_THAT(Recorded({"Awake", "OnEnable"}), ::testing::Contains("Next.OnEnable"));
        EXPECT_TRUE(next.isActiveAndEnabled());
        RunFrame();
        EXPECT_THAT(Recorded({"Start"}), ElementsAre("Next.Start"));
        world().Destroy(box);
        RunFrame();
    }
}
