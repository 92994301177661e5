// A window wider than the portrait view: the backdrop fills the bars beside it, dimmed, and
// nothing else is drawn there.

#include "tests/engine/render/RenderTest.h"

#include "engine/content/ContentStore.h"
#include "engine/content/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "game/GameTypes.h"

#include <cmath>

namespace {

struct Rgb {
    int r, g, b;
};
Rgb Channels(std::uint32_t pixel) {
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

TEST_F(RenderTest, AWideWindowShowsTheBackdropDimmedInItsBarsAndNothingElseThere) {
    engine(1200, 700);  // the view: 394 pixels wide from x 403, 16 units tall
    RegisterGameTypes(engine());
    WriteSquare("Sprites/red", 64, "#ff0000");
    WriteSquare("Sprites/green", 64, "#00ff00");
    WriteContent("Prefabs/Backdrop.json", R"({"name": "Background", "components": [
        {"type": "ParallaxBackground", "layerMoveSpeed": [1], "parallaxSpeed": 0.01, "StartY": 0}], "children": [
        {"name": "Sky", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/red", "drawMode": "Tiled",
                                        "size": [4, 16], "sortingLayer": -1}]}]})");
    CreateCamera({0, 0, -10}, 8, {0, 0, 1, 1});
    engine::GameObject* backdrop = engine::Instantiate(*engine().content().LoadTemplate("Prefabs/Backdrop"));
    ASSERT_NE(backdrop, nullptr);
    auto& ground = Create("Ground").AddComponent<engine::SpriteRenderer>();  // a room's tiles, as wide as the window
    ground.sprite = engine().sprites().Load("Sprites/green");
    ground.drawMode = engine::SpriteDrawMode::Tiled;
    ground.size = {40, 2};
    RunFrames(2);

    // The repeated layer grew by whole repeats on each side to cover the window's 27.4 units.
    const auto& sky = *backdrop->transform.Find("Sky")->gameObject().GetComponent<engine::SpriteRenderer>();
    const float repeat = sky.sprite.size().x;
    EXPECT_GE(sky.size.x, 1200.0f / 700 * 16);
    EXPECT_NEAR(std::fmod(sky.size.x - 4, 2 * repeat), 0, 1e-3f);

    for (const int x : {40, 1160}) {
        SCOPED_TRACE(x);
        const Rgb bar = Channels(PixelAt(x, 350));  // beside the ground's stripe
        EXPECT_NEAR(bar.r, 140, 3);                 // the backdrop, dimmed
        EXPECT_EQ(bar.g, 0);
        EXPECT_EQ(bar.b, 0);
    }
    EXPECT_EQ(PixelAt(600, 100), 0xFFFF0000u);  // the view: the backdrop at full strength
    EXPECT_EQ(PixelAt(600, 350), 0xFF00FF00u);  // and the room in front of it
}

}  // namespace
