/*
 * Checks that the backdrop's third layer follows the current episode, and that a faulty layer list
 * is reported in the log.
 */
#include "CameraFixture.h"

#include "game/camera/BackgroundController.h"

namespace {

class BackgroundControllerTest : public CameraFixtureTest {};

TEST_F(BackgroundControllerTest, TheThirdLayerShowsOnlyOutsideTheTutorialEpisode) {
    StartIn("GameScene");
    engine::GameObject* background = world().Find("Background");
    ASSERT_NE(background, nullptr);
    auto* controller = background->GetComponent<BackgroundController>();
    ASSERT_NE(controller, nullptr);
    engine::GameObject& third = background->transform.GetChild(2)->gameObject();
    EXPECT_FALSE(third.activeSelf());
    // The layer starts hidden, so the order 1, 0, 2 makes it change on every pass: shown, hidden,
    // shown.
    for (const int episode : {1, 0, 2}) {
        Managers::Game().SetCurrentEpisode(episode);
        // Setting the episode is followed by switching the component off and on, so that it is
        // enabled anew under that episode.
        controller->SetEnabled(false);
        controller->SetEnabled(true);
        EXPECT_EQ(third.activeSelf(), episode != 0) << "episode " << episode;
    }
    for (int layer : {0, 1, 3}) EXPECT_TRUE(background->transform.GetChild(layer)->gameObject().activeSelf());
}

TEST_F(BackgroundControllerTest, TooFewOrMisnamedLayersAreReported) {
    Build(R"({"name": "Backdrop", "components": [{"type": "BackgroundController", "LayerBG": ["Sky", "Hills"]}],
              "children": [{"name": "Sky"}]})");
    // The count in the second message is of the names listed, not of the children found.
    EXPECT_TRUE(log().Contains("Backdrop: LayerBG \"Hills\" names no object below it"));
    EXPECT_TRUE(log().Contains("Backdrop: LayerBG needs at least 3 layers, has 2"));
}

}  // namespace
