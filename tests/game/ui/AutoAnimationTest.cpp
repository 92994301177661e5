/*
 * Builds a small UI object from a template written on the spot and follows its four-frame
 * animation by looking at which sprite the image holds. Autoplay is off in that template, so
 * nothing moves until a test calls Play. Frames are run by hand at 60 to the second, so one 0.1 s
 * step lasts about six of them, and the counts used here stop well inside a step.
 */
#include "../GameTest.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "game/ui/AutoAnimation.h"

#include <string>
#include <vector>

namespace {

// Four frames of 0.1 s on an image, growing from 1 to 2.5 times its size; started by hand.
class AutoAnimationTest : public GameFixtureTest {
protected:
    void SetUp() override {
        GameFixtureTest::SetUp();
        for (int i = 0; i < 4; ++i)
            WriteContent("Sprites/frame" + std::to_string(i) + ".svg",
                         R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        WriteContent("Prefabs/Blink.json", R"({"name": "Blink", "components": [
            {"type": "RectTransform"}, {"type": "Image"},
            {"type": "AutoAnimation", "mAutoPlay": false, "mDeley": 0.1, "mSize": [1, 1.5, 2, 2.5],
             "mSprites": ["Sprites/frame0", "Sprites/frame1", "Sprites/frame2", "Sprites/frame3"]}]})");
        object = engine::Instantiate(*game().content().LoadTemplate("Prefabs/Blink"));
        animation = object->GetComponent<AutoAnimation>();
        image = object->GetComponent<engine::Image>();
    }

    // Which frame the image shows: 0..3, or -1 for none.
    int Shown() {
        for (int i = 0; i < 4; ++i)
            if (image->sprite == game().sprites().Load("Sprites/frame" + std::to_string(i))) return i;
        return -1;
    }

    engine::GameObject* object = nullptr;
    AutoAnimation* animation = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(AutoAnimationTest, TwoCyclesShowEightFramesInRealTimeAndEndOnTheLast) {
    engine::Time::SetTimeScale(0);  // the game paused: the animation goes on
    int finished = 0;
    animation->onFinished.Add(*animation, [&] { ++finished; });
    animation->Play(false, 2);

    std::vector<int> shown{Shown()};
    // Only changes are recorded, so a sprite held over several frames counts once. Two cycles take
    // 8 x 0.1 = 0.8 s; running for 2 s gives an unwanted third cycle time to show up in the list.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrame();
        if (Shown() != shown.back()) shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animation->playing());
    EXPECT_EQ(object->transform.localScale.x, 2.5f);  // the last frame's size
}

TEST_F(AutoAnimationTest, PlayAskedWhileHiddenStartsWhenShownAgain) {
    object->SetActive(false);
    object->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(animation->playing());  // no autoplay, nothing asked

    object->SetActive(false);
    animation->Play();
    RunFrames(2);
    EXPECT_FALSE(animation->playing());
    object->SetActive(true);
    // Activation alone only keeps the request; the next frame acts on it.
    EXPECT_FALSE(animation->playing());
    RunFrame();
    EXPECT_TRUE(animation->playing());
    EXPECT_EQ(Shown(), 0);
}

TEST_F(AutoAnimationTest, PauseHoldsTheFrame) {
    animation->Play();
    // 8 frames are 0.13 s, one step in. The 0.5 s of pause must not count: 8 more frames make 0.27
    // s of play, which is the third picture.
    RunFrames(8);
    ASSERT_EQ(Shown(), 1);
    animation->GamePause();
    RunFrames(30);
    EXPECT_EQ(Shown(), 1);
    animation->GameResume();
    RunFrames(8);
    EXPECT_EQ(Shown(), 2);
}

}  // namespace
