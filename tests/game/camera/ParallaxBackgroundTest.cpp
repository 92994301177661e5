/*
 * Checks that a backdrop follows the camera sideways, keeps its own height and shifts each layer's
 * texture by camera travel times layer speed times the shared parallax speed. SetUp places the
 * main camera before a test builds the backdrop, because travel is counted from where the camera
 * stands at that moment. The tests then move the camera, run a frame and read the offsets from the
 * layers' materials. The last test starts the game scene instead and checks how its own backdrop
 * is put together.
 */
#include "CameraFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/camera/ParallaxBackground.h"

namespace {

class ParallaxBackgroundTest : public CameraFixtureTest {
protected:
    void SetUp() override {
        CameraFixtureTest::SetUp();
        camera = &Create("Main Camera");
        camera->tag = engine::Camera::kMainCameraTag;
        camera->AddComponent<engine::Camera>();
        camera->transform.SetPosition({4.5f, 8, -10});
    }
    // A backdrop with these layer speeds over two layers, "Far" and "Near".
    engine::GameObject& Backdrop(const std::string& speeds) {
        return Build(R"({"name": "Background", "components": [{"type": "ParallaxBackground", "layerMoveSpeed": )" +
                     speeds + R"(, "parallaxSpeed": 0.01, "StartY": 1.5}], "children": [
            {"name": "Far", "components": [{"type": "SpriteRenderer"}]},
            {"name": "Near", "components": [{"type": "SpriteRenderer"}]}]})");
    }
    // The named layer must exist and have a SpriteRenderer; one without a material reads as not
    // scrolled.
    static engine::Vec2 OffsetOf(engine::GameObject& background, std::string_view layer) {
        const auto* renderer = background.transform.Find(layer)->gameObject().GetComponent<engine::SpriteRenderer>();
        return renderer->material ? renderer->material->mainTextureOffset : engine::Vec2{};
    }

    engine::GameObject* camera = nullptr;
};

TEST_F(ParallaxBackgroundTest, ItRidesWithTheCameraAtItsHeightAndScrollsEachLayerByItsSpeed) {
    engine::GameObject& background = Backdrop("[0.5, 2]");
    camera->transform.SetPosition({7.5f, 12, -10});
    RunFrame();
    EXPECT_EQ(background.transform.position(), (engine::Vec3{7.5f, 1.5f, 0}));
    const auto& parallax = *background.GetComponent<ParallaxBackground>();
    EXPECT_FLOAT_EQ(parallax.distanceX(), 3);
    EXPECT_FLOAT_EQ(parallax.distanceY(), 4);
    // The camera went from x 4.5 to 7.5, so the travel is 3 and this layer shifts by 0.5 * 0.01 *
    // 3 = 0.015.
    EXPECT_FLOAT_EQ(OffsetOf(background, "Far").x, 0.5f * 0.01f * 3);
    EXPECT_FLOAT_EQ(OffsetOf(background, "Near").x, 2 * 0.01f * 3);
    EXPECT_EQ(OffsetOf(background, "Near").y, 0);

    camera->transform.SetPosition({2.5f, 8, -10});  // back behind where it began
    RunFrame();
    // Travel is signed and counted from the start, not from the last frame: 2.5 - 4.5 = -2 gives
    // -0.04.
    EXPECT_FLOAT_EQ(OffsetOf(background, "Near").x, 2 * 0.01f * -2);
}

TEST_F(ParallaxBackgroundTest, ALayerWithoutARendererIsReportedAndTheOthersStillScroll) {
    // Three speeds over two children leave index 2 without a layer, which is the index the log
    // must name.
    engine::GameObject& background = Backdrop("[0.5, 2, 3]");
    EXPECT_TRUE(log().Contains("Background: layer 2 needs a child with a SpriteRenderer"));
    camera->transform.SetPosition({5.5f, 8, -10});
    RunFrame();
    EXPECT_FLOAT_EQ(OffsetOf(background, "Near").x, 0.02f);
}

TEST_F(ParallaxBackgroundTest, TheGameScenesBackdropHasARendererForEveryLayerSpeed) {
    StartIn("GameScene");
    RunFrame();
    engine::GameObject* background = world().Find("Background");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->GetComponent<ParallaxBackground>(), nullptr);
    EXPECT_FALSE(log().Contains("needs a child with a SpriteRenderer"));
    EXPECT_FALSE(log().Contains("no camera to follow"));
    for (engine::Transform* layer : background->transform.children()) {
        const auto* renderer = layer->gameObject().GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << layer->gameObject().name;
        EXPECT_NE(renderer->material, nullptr) << layer->gameObject().name;
        EXPECT_TRUE(renderer->sprite) << layer->gameObject().name;
        EXPECT_LT(renderer->sortingLayer, 0) << "drawn behind the room: " << layer->gameObject().name;
    }
}

}  // namespace
