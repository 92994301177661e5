// The camera's view of the world on windows of any shape: the 9:16 picture letterboxed into
// the window, and points mapped both ways.

#include "tests/engine/render/RenderTest.h"

#include "engine/render/ScreenLayout.h"

namespace {

using engine::ScreenLayout;
using engine::Vec2;
using engine::Vec3;

struct WindowCase {
    int width, height;
    Vec2 viewOrigin;
    float scale;
};

class ScreenMappingTest : public RenderTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ScreenMappingTest, WorldPointsLandInTheLetterboxedView) {
    const WindowCase& window = GetParam();
    const ScreenLayout layout(window.width, window.height);
    EXPECT_FLOAT_EQ(layout.viewOrigin().x, window.viewOrigin.x);
    EXPECT_FLOAT_EQ(layout.viewOrigin().y, window.viewOrigin.y);
    EXPECT_FLOAT_EQ(layout.viewSize().x, 720 * window.scale);
    EXPECT_FLOAT_EQ(layout.viewSize().y, 1280 * window.scale);

    // 10 units tall: 128 reference pixels a unit, the camera's position in the middle.
    engine::Camera& camera = CreateCamera({10, 5, -10}, 5);
    const auto screen = [&](Vec2 reference) { return window.viewOrigin + reference * window.scale; };
    const struct {
        Vec3 world;
        Vec2 reference;
    } points[] = {
        {{10, 5, 0}, {360, 640}},       // the centre
        {{11, 7, 0}, {488, 384}},       // right and up
        {{10, 0, 0}, {360, 1280}},      // the bottom edge
        {{7.1875f, 10, 0}, {0, 0}},     // the top-left corner
    };
    for (const auto& p : points) {
        const Vec2 onScreen = camera.WorldToScreenPoint(p.world, layout);
        EXPECT_NEAR(onScreen.x, screen(p.reference).x, 1e-3) << p.world.x << ", " << p.world.y;
        EXPECT_NEAR(onScreen.y, screen(p.reference).y, 1e-3) << p.world.x << ", " << p.world.y;
        const Vec3 back = camera.ScreenToWorldPoint(onScreen, layout);
        EXPECT_NEAR(back.x, p.world.x, 1e-4);
        EXPECT_NEAR(back.y, p.world.y, 1e-4);
        EXPECT_FLOAT_EQ(back.z, -10);
    }
    const engine::WorldRect view = camera.view();
    EXPECT_FLOAT_EQ(view.min.x, 7.1875f);
    EXPECT_FLOAT_EQ(view.max.x, 12.8125f);
    EXPECT_FLOAT_EQ(view.min.y, 0);
    EXPECT_FLOAT_EQ(view.max.y, 10);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenMappingTest,
                         ::testing::Values(WindowCase{720, 1280, {0, 0}, 1},         // the reference screen
                                           WindowCase{1080, 1280, {180, 0}, 1},      // wide: bars at the sides
                                           WindowCase{540, 1600, {0, 320}, 0.75f},   // tall: bars above and below
                                           WindowCase{1080, 1920, {0, 0}, 1.5f}));   // a larger phone

TEST_F(RenderTest, MainCameraIsTheActiveOneTaggedMainCamera) {
    engine();
    EXPECT_EQ(engine::Camera::main(), nullptr);
    auto& untagged = Create("Side camera").AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::Camera& main = CreateCamera();
    EXPECT_EQ(engine::Camera::main(), &main);
    main.gameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    untagged.gameObject().tag = engine::Camera::kMainCameraTag;
    EXPECT_EQ(engine::Camera::main(), &untagged);
}

}  // namespace
