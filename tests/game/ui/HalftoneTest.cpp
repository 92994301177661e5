#include "tests/engine/render/RenderTest.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "game/core/Log.h"
#include "game/ui/Halftone.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// A red 256-pixel square (8 x 8 halftone cells of 41 window pixels) in the middle of a blue view,
// its top-left corner at window pixel (196, 476).
class HalftoneTest : public RenderTest {
protected:
    void SetUp() override {
        WriteSquare("Sprites/red", 256, "#ff0000");
        CreateCamera({0, 0, -10}, 5, {0, 0, 1, 1});
        engine::GameObject& wipe = Create("Wipe");
        screen = &Create("Screen", &wipe).AddComponent<engine::SpriteRenderer>();
        screen->sprite = engine().sprites().Load("Sprites/red");
        WriteContent("Materials/Halftone.json", R"({"floats": {"_HalftoneFade": 50}})");
        screen->material = engine().sprites().CopyMaterial("Materials/Halftone");
        screen->SetEnabled(false);
        halftone = &wipe.AddComponent<Halftone>();
    }
    float fade() const { return screen->material->floats.at("_HalftoneFade"); }
    // The colour at the middle of a cell, or just inside its top-left corner.
    std::uint32_t CellMiddle(int row, int column) { return PixelAt(216 + column * 41, 496 + row * 41); }
    std::uint32_t CellCorner(int row, int column) { return PixelAt(199 + column * 41, 479 + row * 41); }

    engine::SpriteRenderer* screen = nullptr;
    Halftone* halftone = nullptr;
};

TEST_F(HalftoneTest, FadeInGrowsDotsFromTheTopToTheWholeSpriteThenFadeOutTakesThemAway) {
    EXPECT_TRUE(log().Contains(Log::Format("_HalftoneFade", Log::ColorType::Aqua)));
    int done = 0;
    halftone->FadeIn([&] { ++done; });
    EXPECT_EQ(fade(), 15);
    EXPECT_TRUE(screen->enabled());

    RunFrames(105);  // half the way, at 10 a second
    EXPECT_NEAR(fade(), 32.5f, 0.1f);
    EXPECT_EQ(CellCorner(0, 3), kRed);  // the top rows whole
    EXPECT_EQ(CellMiddle(4, 3), kRed);  // below, dots growing
    EXPECT_EQ(CellCorner(4, 3), kBlue);
    EXPECT_EQ(CellMiddle(7, 3), kBlue);  // the bottom row not yet
    EXPECT_EQ(done, 0);

    RunFrames(110);
    EXPECT_EQ(fade(), 50);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(CellCorner(7, 3), kRed);

    halftone->FadeOut([&] { ++done; });
    RunFrames(55);  // a beat first
    EXPECT_EQ(fade(), 50);
    RunFrames(5 + 215);
    EXPECT_EQ(fade(), 15);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(CellMiddle(0, 3), kBlue);
}

TEST_F(HalftoneTest, MissingMaterialPropertyIsReported) {
    engine::GameObject& plain = Create("Plain");
    Create("Sprite", &plain).AddComponent<engine::SpriteRenderer>();
    plain.AddComponent<Halftone>().FadeIn();
    EXPECT_TRUE(log().Contains(Log::Format(
        "Halftone 'Plain': no sprite renderer under it whose material has _HalftoneFade", Log::ColorType::Red)));
}

}  // namespace
