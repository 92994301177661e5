/*
 * Plays a toast through its tweens and checks alpha and position at chosen frames. The fixture
 * instantiates a template written in the test and keeps pointers to the parts the tweens drive. A
 * frame is a sixtieth of a second, so each frame count is a point on the tweens' time line.
 */
#include "../GameTest.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/TostMessage.h"

namespace {

// A toast whose panel drops 100 units into place in 0.5 s while it fades in over 0.25 s; the
// whole toast fades out over 0.5 s after a second.
class TostMessageTest : public GameFixtureTest {
protected:
    void SetUp() override {
        GameFixtureTest::SetUp();
        // The root's alpha is written as 0, so the 1 seen right after Show comes from the rewound
        // fade out.
        WriteContent("Prefabs/Toast.json", R"({"name": "Toast", "components": [
            {"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0}, {"type": "TostMessage"},
            {"type": "UiTween", "property": "Alpha", "from": 1, "to": 0, "delay": 1, "duration": 0.5}],
          "children": [{"name": "Panel", "components": [
            {"type": "RectTransform"}, {"type": "CanvasGroup"},
            {"type": "UiTween", "property": "AnchoredPosition", "from": [0, 100], "to": [0, 0], "duration": 0.5,
             "easing": "quadraticOut"},
            {"type": "UiTween", "property": "Alpha", "from": 0, "to": 1, "duration": 0.25}]}]})");
        engine::GameObject* toast = engine::Instantiate(*game().content().LoadTemplate("Prefabs/Toast"));
        tost = toast->GetComponent<TostMessage>();
        whole = toast->GetComponent<engine::CanvasGroup>();
        panel = toast->transform.Find("Panel")->gameObject().GetComponent<engine::CanvasGroup>();
        place = toast->transform.Find("Panel")->gameObject().GetComponent<engine::RectTransform>();
    }

    TostMessage* tost = nullptr;
    engine::CanvasGroup* whole = nullptr;
    engine::CanvasGroup* panel = nullptr;
    engine::RectTransform* place = nullptr;
};

TEST_F(TostMessageTest, ShowRewindsAndReplaysEveryTween) {
    // No frame runs before the checks: Show itself must put the tweens at their start values.
    auto showFromTheStart = [&] {
        tost->Show();
        EXPECT_EQ(whole->alpha, 1);
        EXPECT_EQ(panel->alpha, 0);
        EXPECT_EQ(place->anchoredPosition, (engine::Vec2{0, 100}));
    };
    engine::Time::SetTimeScale(0);  // over a paused game too
    showFromTheStart();
    // 0.3 s: the panel's fade is over and the move is at 0.6 of its time. Quadratic ease-out has
    // covered 1 - 0.4 * 0.4 = 0.84 of the way, so y is near 16.
    RunFrames(18);
    EXPECT_EQ(panel->alpha, 1);
    EXPECT_GT(place->anchoredPosition.y, 0);
    EXPECT_LT(place->anchoredPosition.y, 50);  // eased: more than half the way
    RunFrames(20);
    EXPECT_EQ(place->anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_EQ(whole->alpha, 1);
    // 98 frames in all, about 1.63 s, past the fade out's end at 1.5 s.
    RunFrames(60);
    EXPECT_EQ(whole->alpha, 0);  // over

    showFromTheStart();
    // About 1.23 s, so alpha is near 0.53 and the next Show has to restart a tween that is still
    // running.
    RunFrames(74);  // into the fade out
    EXPECT_GT(whole->alpha, 0);
    EXPECT_LT(whole->alpha, 1);
    showFromTheStart();
}

TEST_F(TostMessageTest, OneToastPerScene) {
    EXPECT_EQ(TostMessage::Instance(), tost);
    engine::Instantiate(*game().content().LoadTemplate("Prefabs/Toast"));
    // The second toast is gone after this frame, and the first stays the instance.
    RunFrame();
    EXPECT_EQ(CountNamed("Toast"), 1);
    EXPECT_EQ(TostMessage::Instance(), tost);
}

TEST_F(TostMessageTest, UnknownEasingIsReportedByFile) {
    WriteContent("Prefabs/Wobbly.json", R"({"name": "Wobbly", "components": [
        {"type": "RectTransform"}, {"type": "UiTween", "property": "Scale", "easing": "wobbly"}]})");
    engine::Instantiate(*game().content().LoadTemplate("Prefabs/Wobbly"));
    bool reported = false;
    // One line must hold both the file and the quoted easing; two separate messages would not do.
    for (const std::string& line : log().captured())
        reported |= line.find("Wobbly.json") != std::string::npos && line.find("\"wobbly\"") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
