/*
 * Runs a fader over a black child image and checks its alpha and callbacks by frame count. FadeOut
 * raises alpha to 1 over 60 frames and FadeIn lowers it to 0 over 30.
 */
#include "../GameTest.h"

#include "engine/content/Instantiate.h"
#include "game/ui/UI_Fader.h"

namespace {

class UI_FaderTest : public GameFixtureTest {
protected:
    void SetUp() override {
        GameFixtureTest::SetUp();
        WriteContent("Prefabs/Fader.json", R"({"name": "Fader",
            "components": [{"type": "UI_Fader", "blackImage": "Black", "FadeInTime": 0.5, "FadeOutTime": 1.0}],
            "children": [{"name": "Black", "components": [{"type": "CanvasGroup"}]}]})");
        fader = engine::Instantiate(*game().content().LoadTemplate("Prefabs/Fader"))->GetComponent<UI_Fader>();
    }
    UI_Fader* fader = nullptr;
};

TEST_F(UI_FaderTest, FadesTakeTheirTimeAndCallBackOnceAtTheEnd) {
    fader->FadeOutComplete();
    EXPECT_EQ(fader->alpha(), 0);
    int done = 0;
    fader->FadeOut([&] { ++done; });
    RunFrames(30);  // half of the second
    EXPECT_NEAR(fader->alpha(), 0.5f, 0.04f);
    EXPECT_EQ(done, 0);
    // Two frames more than the fade needs, to leave room for rounding.
    RunFrames(32);
    EXPECT_EQ(fader->alpha(), 1);  // black
    EXPECT_EQ(done, 1);

    fader->FadeIn([&] { ++done; });
    RunFrames(15);
    EXPECT_NEAR(fader->alpha(), 0.5f, 0.05f);
    RunFrames(17);
    EXPECT_EQ(fader->alpha(), 0);
    EXPECT_EQ(done, 2);
    // A finished fade must not call back again, so the count stays at 2.
    RunFrames(30);
    EXPECT_EQ(done, 2);
}

}  // namespace
