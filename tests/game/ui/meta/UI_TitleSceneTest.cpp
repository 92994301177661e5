#include "../../GameTest.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/ui/meta/UI_TitleScene.h"

namespace {

class UI_TitleSceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("TitleScene");
    }
    UI_TitleScene* title() { return dynamic_cast<UI_TitleScene*>(Managers::UI().SceneUI()); }
    void Tap() { engine().eventSystem().Click(title()->gameObject()); }
};

TEST_F(UI_TitleSceneTest, TheLogoFadesInAndOutWhileTheLobbyLoadsAndThenTheLobbyTakesOver) {
    ASSERT_NE(title(), nullptr);
    RunFrames(30);  // half of the fade-in
    const float alpha = title()->GetImage(UI_TitleScene::Images::LogoImage)->color.a;
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    RunFrames(60);  // the fade-in done, the load ready: the pause
    EXPECT_EQ(title()->mStep, UI_TitleScene::Step::Wait);
    EXPECT_FLOAT_EQ(title()->GetImage(UI_TitleScene::Images::LogoImage)->color.a, 1);
    RunFrames(75);  // the pause and the fade-out
    EXPECT_EQ(engine().sceneName(), "LobbyScene");
}

TEST_F(UI_TitleSceneTest, ATapGoesToTheLobbyOnceTheTitleMayBeLeftAndCancelsTheLoadBehindIt) {
    // The very first frame: the title may not be left yet.
    Tap();
    RunFrame();
    EXPECT_EQ(engine().sceneName(), "TitleScene");
    RunFrame();
    ASSERT_TRUE(title()->_isLoaded);
    const std::shared_ptr<BackgroundSceneLoad> load = title()->async;
    ASSERT_TRUE(load);
    title()->OnClickJumpMode();
    RunFrame();
    EXPECT_EQ(engine().sceneName(), "JumpMapScene");
    EXPECT_TRUE(load->cancelled());
    // The cancelled load never replaces the scene the tap chose.
    load->AllowSceneActivation();
    RunFrames(200);
    EXPECT_EQ(engine().sceneName(), "JumpMapScene");
}

TEST_F(UI_TitleSceneTest, ATapAnywhereGoesToTheLobby) {
    RunFrames(2);
    Tap();
    RunFrames(2);
    EXPECT_EQ(engine().sceneName(), "LobbyScene");
}

}  // namespace
