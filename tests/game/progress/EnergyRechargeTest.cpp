/*
 * Checks the energy refill arithmetic, its countdown text, and the conversion of time stamps to
 * text and back, without a running game.
 */
#include "game/progress/EnergyRecharge.h"
#include "game/progress/RealTime.h"

#include <gtest/gtest.h>

#include <string>

TEST(EnergyRechargeTest, WholePeriodsAddTheirStepsAndLeaveTheSecondsPastThemAsTheNextWait) {
    struct Case {
        int energy;
        long long elapsed;
        int max;
        int wantEnergy;
        int wantWait;
    };
    // 1000 s hold three periods of 300 s with 100 s over: 5 + 3 = 8, and 100 goes back as the
    // wait. From 28 the same time would give 31, so the cap of 30 applies and the wait is a full
    // 300.
    for (const Case c : {
             Case{5, 1000, 30, 8, 100},      // three periods of 300 s, 100 s past them
             Case{5, 300, 30, 6, 0},         // exactly one period
             Case{5, 200, 30, 6, 300},       // the wait reached within a period (after a leftover)
             Case{28, 1000, 30, 30, 300},    // trimmed to the cap, the wait starts over
             Case{5, 100'000'000'000, 30, 30, 300},  // a very long absence
         }) {
        SCOPED_TRACE(std::to_string(c.energy) + " after " + std::to_string(c.elapsed) + " s");
        const EnergyRecharge rule{300, c.max, 1};
        const EnergyRecharge::Result result = rule.Recharge(c.energy, c.elapsed);
        EXPECT_EQ(result.energy, c.wantEnergy);
        EXPECT_EQ(result.rechargeTime, c.wantWait);
    }
}

TEST(EnergyRechargeTest, TheCountdownReadsMinutesAndSeconds) {
    EXPECT_EQ(CountdownText(0), "00:00");
    EXPECT_EQ(CountdownText(100), "01:40");
    EXPECT_EQ(CountdownText(599), "09:59");
    // Minutes are not turned into hours, so 6000 s read as 100 minutes, and a negative time reads
    // as zero.
    EXPECT_EQ(CountdownText(6000), "100:00");
    EXPECT_EQ(CountdownText(-5), "00:00");
}

TEST(RealTimeTest, StampsReadBackAndAnythingElseReadsAsNone) {
    EXPECT_EQ(RealTime::FromText(RealTime::ToText(639'000'000'000'000'000)), 639'000'000'000'000'000);
    for (const char* bad : {"", "abc", "12x", " 12", "1.5", "99999999999999999999999"})
        EXPECT_FALSE(RealTime::FromText(bad)) << bad;

    const RealTime::Ticks moment = *RealTime::FromDateTimeText("2026-12-26T02:35:07Z");
    EXPECT_EQ(RealTime::ToDateTimeText(moment), "2026-12-26T02:35:07Z");
    EXPECT_EQ(RealTime::SecondsBetween(*RealTime::FromDateTimeText("2026-12-25T02:35:07Z"), moment), 24 * 60 * 60);
    // The reader needs the exact shape and a real moment: 30 February, 24 o'clock, a missing Z and
    // trailing text each give no value.
    for (const char* bad : {"", "26/12/2026 02:35:07", "2026-02-30T00:00:00Z", "2026-12-26T24:00:00Z",
                            "2026-12-26T02:35:07", "2026-12-26T02:35:07Zjunk"})
        EXPECT_FALSE(RealTime::FromDateTimeText(bad)) << bad;
}
