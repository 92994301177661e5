/*
 * Builds an HP bar from a small template and checks its fill width, its text and how long it stays
 * on screen. SetUp writes the template and the scene before the game starts, then makes one bar
 * for the test to drive. The timing tests count frames, 60 to a second.
 */
#include "../GameTest.h"

#include "game/character/StatusBar.h"

namespace {

class StatusBarTest : public GameFixtureTest {
protected:
    void SetUp() override {
        GameFixtureTest::SetUp();
        WriteContent("Prefabs/Bar.json", R"({"name": "Bar", "active": false,
            "components": [{"type": "StatusBar", "_hpBar": "Fill", "_hpText": "Hp"}],
            "children": [{"name": "Fill", "components": [{"type": "SpriteRenderer", "drawMode": "Sliced", "size": [0.97, 0.1]}]},
                         {"name": "Hp", "components": [{"type": "TextRenderer"}]}]})");
        WriteScene("GameScene", "GameScene", 4);
        StartIn("GameScene");
        bar = Managers::Resource().Instantiate("Bar")->GetComponent<StatusBar>();
    }
    StatusBar* bar = nullptr;
};

// The full width is the template's 0.97: 50 of 100 gives half of it, 0.485, while 120 of 100 is
// held at 0.97 and -5 at 0.
TEST_F(StatusBarTest, TheFillShowsTheHpRatioWithinItsWidths) {
    const struct {
        int hp, maxHp;
        float width;
    } cases[] = {{50, 100, 0.485f}, {120, 100, 0.97f}, {-5, 100, 0.0f}, {100, 100, 0.97f}};
    for (const auto& c : cases) {
        bar->SetHpBar(c.hp, c.maxHp);
        EXPECT_NEAR(bar->fillWidth(), c.width, 1e-5f) << c.hp << "/" << c.maxHp;
    }
    bar->SetHp(42, 100);
    EXPECT_EQ(bar->gameObject().transform.Find("Hp")->gameObject().GetComponent<engine::TextRenderer>()->text, "42");
}

// Show comes first, so the later SetHpBar call has to leave the bar hidden when the maximum is 1.
TEST_F(StatusBarTest, ABarForOneHitPointStaysHidden) {
    bar->Show();
    bar->SetHpBar(1, 1);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(StatusBarTest, ATimedBarHidesAfterItsTimeAndAShowRestartsTheCount) {
    bar->ShowStatusBar(true);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    RunFrames(60);  // 1 s of 1.5
    bar->ShowStatusBar(true);  // shown again: the count starts over, no second timer
    RunFrames(60);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // This makes 91 frames since the second show, just past the 90 of 1.5 s. The check before it
    // came 120 frames after the first show but only 60 after the second.
    RunFrames(31);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(StatusBarTest, AnUntimedBarStays) {
    bar->ShowStatusBar();
    RunFrames(200);
    EXPECT_TRUE(bar->gameObject().activeSelf());
}

}  // namespace
