// The UI in a software-drawn picture: over the world, letterboxed in a window of another shape.

#include "tests/engine/render/RenderTest.h"
#include "tests/engine/ui/UiTest.h"

#include <cstdlib>

namespace {

class UiPictureTest : public RenderTest {};

// The software renderer's blending is a few steps off in each channel.
::testing::AssertionResult Near(std::uint32_t pixel, std::uint32_t expected) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int got = static_cast<int>(pixel >> shift & 0xFF), want = static_cast<int>(expected >> shift & 0xFF);
        if (std::abs(got - want) > 3)
            return ::testing::AssertionFailure() << std::hex << "0x" << pixel << " is not near 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(UiPictureTest, TheCanvasIsDrawnOverTheWorldInsideTheLetterbox) {
    engine(1000, 1000);  // the canvas is 562.5 x 1000 in the middle, bars left and right
    CreateCamera({}, 5, {0, 0, 1, 1});
    engine::GameObject& canvas = uitest::CanvasObject(engine().world(), "Screen");
    auto& corner = *uitest::Widget(canvas, "Corner", {}, {100, 100}).GetComponent<engine::RectTransform>();
    corner.anchorMin = corner.anchorMax = corner.pivot = {0, 1};
    corner.gameObject().AddComponent<engine::Image>().color = {1, 0, 0, 1};
    auto& full = uitest::Backdrop(canvas, "Veil");
    full.color = {1, 1, 1, 0.5f};
    full.raycastTarget = false;
    RunFrame();

    EXPECT_TRUE(Near(PixelAt(100, 500), 0xFF00008Cu));  // the bar: the camera's blue, dimmed, without the veil
    EXPECT_TRUE(Near(PixelAt(240, 50), 0xFFFF8080u));   // the red corner (78 x 78 pixels from 218.75) under the veil
    EXPECT_TRUE(Near(PixelAt(240, 90), 0xFF8080FFu));   // below it, the camera's blue under the veil
    EXPECT_TRUE(Near(PixelAt(500, 500), 0xFF8080FFu));
    EXPECT_TRUE(Near(PixelAt(900, 500), 0xFF00008Cu));
}

}  // namespace
