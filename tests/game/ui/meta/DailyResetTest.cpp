/*
 * Checks when a daily reset fires by writing a last-reset stamp into the preferences, opening a
 * screen and counting the callbacks. The clock stands at kStart throughout, so a case is set by
 * the age of its stamp and not by waiting. LastResetAgo has to come before Open, because the check
 * runs in the frame that Open plays.
 */
#include "LobbyTest.h"

#include "game/ui/meta/DailyReset.h"

namespace {

class DailyResetTest : public LobbyTest {
protected:
    // A screen with a daily reset, opened as a shop would open: it subscribes on creation.
    DailyReset& Open() {
        engine::GameObject& screen = Create("Shop");
        DailyReset& reset = screen.AddComponent<DailyReset>();
        // Subscribes before RunFrame, so the first check already finds a listener.
        reset.OnResetData.Add(reset, [this] { ++resets; });
        RunFrame();
        return reset;
    }
    void LastResetAgo(std::chrono::seconds ago) {
        engine::Preferences::Get().SetString(DailyReset::LastResetTimeKey,
                                             RealTime::ToDateTimeText(kStart - ago.count() * RealTime::kTicksPerSecond));
    }
    std::string Stored() { return engine::Preferences::Get().GetString(DailyReset::LastResetTimeKey); }

    int resets = 0;
};

TEST_F(DailyResetTest, ItResetsOnTheFirstOpeningADayOrMoreAfterTheLastResetAndNotBefore) {
    using std::chrono::hours;
    using std::chrono::seconds;
    struct Case {
        seconds ago;
        int resets;
    };
    game();
    // 23:59:59 is still too early and 24:00:00 is enough. Fifty hours give one reset, not one for
    // each day missed.
    for (const Case c : {Case{hours(24) - seconds(1), 0}, Case{hours(24), 1}, Case{hours(50), 1}, Case{seconds(0), 0}}) {
        SCOPED_TRACE(c.ago.count());
        resets = 0;
        LastResetAgo(c.ago);
        // The screen goes before the next case, or its listener could add to that case's count.
        world().Destroy(Open().gameObject());
        EXPECT_EQ(resets, c.resets);
        // A reset counts the next day from now.
        EXPECT_EQ(Stored(), RealTime::ToDateTimeText(c.resets ? kStart : kStart - c.ago.count() * RealTime::kTicksPerSecond));
    }
}

TEST_F(DailyResetTest, AMissingOrUnreadableStampStartsTheDayNowInOneFixedForm) {
    game();
    for (const char* stored : {"", "12/25/2026 3:00:00 AM", "garbage"}) {
        SCOPED_TRACE(stored);
        engine::Preferences::Get().SetString(DailyReset::LastResetTimeKey, stored);
        world().Destroy(Open().gameObject());
        EXPECT_EQ(resets, 0);
        // This is kStart as text. The slashed date is not read as a time, although it looks like
        // one.
        EXPECT_EQ(Stored(), "2026-01-03T01:20:00Z");
    }
}

TEST_F(DailyResetTest, AResetDueWhileNobodyListensWaitsForItsListener) {
    game();
    LastResetAgo(std::chrono::hours(30));
    engine::GameObject& screen = Create("Shop");
    DailyReset& reset = screen.AddComponent<DailyReset>();
    RunFrame();  // its check, with nobody subscribed yet
    reset.OnResetData.Add(reset, [this] { ++resets; });
    // The check in RunFrame must not use up the reset: the 30-hour-old stamp still gives exactly
    // one here.
    reset.CheckAndReset();
    EXPECT_EQ(resets, 1);
}

}  // namespace
