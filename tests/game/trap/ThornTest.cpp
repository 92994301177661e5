#include "TrapTest.h"

#include "game/trap/AutoTrap.h"
#include "game/trap/Thorn.h"

namespace {

using ThornTest = TrapTest;

// Each contact with the spikes hurts once; standing on them, the half-second blink of their
// collider makes a new contact, so the hero is hurt again every half second.
TEST_F(ThornTest, HurtsOncePerContactAndAgainAfterEachBlinkWhileTheHeroStaysOnIt) {
    WithoutInvincibility();
    struct Case {
        const char* what;
        bool running;
        int frames;
        int hits;
    };
    for (const Case c : {Case{"standing a moment", false, 12, 1}, Case{"standing past one blink", false, 42, 2},
                         Case{"standing past two blinks", false, 72, 3}, Case{"running across", true, 90, 1}}) {
        CharacterController& hero = Hero({0, 0}, c.running);
        hero.GetCharacterStat()->Defense.SetValue(0);
        const int before = hero.HP();
        engine::GameObject& thorn = Place("World/Thorn", c.running ? 3.0f : 0.0f);
        const int damage = thorn.GetComponent<Thorn>()->Damage;
        RunFrames(c.frames);
        EXPECT_EQ(before - hero.HP(), c.hits * damage) << c.what;
        hero.DestroyCharacter();
        world().Destroy(thorn);
        RunFrames(2);
    }
}

// The blink and the trap's picture steps belong to their objects: a room destroyed in the
// middle of them leaves nothing running that reaches into it.
TEST_F(ThornTest, ABlinkOrAPictureStepCutShortByTheRoomsEndTouchesNothing) {
    engine::GameObject& room = Create("Room");
    Place("World/Thorn", 0, &room.transform);
    AutoTrap& trap = *Place("World/AutoTrap", 8, &room.transform).GetComponent<AutoTrap>();
    trap.DurationTime = 0.05f;  // sinks at once, its steps still to come
    Hero({0, 0}, false);
    RunFrames(6);  // hit, blinking; the trap is half way down
    world().Destroy(room);
    RunFrames(60);
    EXPECT_EQ(CountNamed("Thorn"), 0);
    EXPECT_EQ(CountNamed("AutoTrap"), 0);
}

}  // namespace
