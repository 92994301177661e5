#include "../trap/TrapTest.h"

#include "game/autoplay/HazardTiming.h"
#include "game/trap/AutoTrap.h"

namespace {

// Where a timed trap will be, read from its own clock: up for its duration, down for its
// cooldown, over and over.
TEST_F(TrapTest, TheAutomaticPlayerForeseesATimedTrapFromItsClock) {
    AutoTrap& trap = *Place("World/AutoTrap", 0).GetComponent<AutoTrap>();
    trap.DurationTime = 2;
    trap.CooldownTime = 1;
    RunFrame();
    struct Case {
        float upFor;  // seconds it has been up
        float after;
        bool up;
    };
    for (const Case c : {Case{0, 0, true}, Case{0, 1.9f, true}, Case{0, 2.1f, false}, Case{0, 2.9f, false},
                         Case{0, 3.1f, true}, Case{1.5f, 0.4f, true}, Case{1.5f, 0.6f, false}, Case{1.5f, 1.6f, true}}) {
        trap.DurationAccumTime = c.upFor;
        EXPECT_EQ(HazardTiming::UpAfter(trap, c.after), c.up) << c.upFor << " " << c.after;
    }
}

}  // namespace
