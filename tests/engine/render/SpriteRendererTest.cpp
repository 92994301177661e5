// Sprites: their drawn size (a status bar's fill), their images from SVG with their settings,
// the pixels of a software-drawn frame, and missing images.

#include "tests/engine/render/RenderTest.h"

#include "engine/content/Instantiate.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using engine::SpriteRenderer;
using engine::Vec2;
using ::testing::HasSubstr;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kDimBlue = 0xFF00008C;  // blue behind the bars' dimming
constexpr std::uint32_t kMagenta = 0xFFFF00FF;

class SpriteRendererTest : public RenderTest {
protected:
    SpriteRenderer& AddSprite(std::string_view path, engine::Vec3 position = {}) {
        auto& renderer = Create(std::string(path)).AddComponent<SpriteRenderer>();
        renderer.gameObject().transform.localPosition = position;
        renderer.sprite = engine().sprites().Load(path);
        return renderer;
    }
    // The world rectangle covered by everything drawn in the last frame.
    engine::WorldRect DrawnBounds() {
        const auto& vertices = engine().renderer().frame().vertices();
        engine::WorldRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const auto& v : vertices) {
            r.min = {std::min(r.min.x, v.position.x), std::min(r.min.y, v.position.y)};
            r.max = {std::max(r.max.x, v.position.x), std::max(r.max.y, v.position.y)};
        }
        return r;
    }
};

TEST_F(SpriteRendererTest, StatusBarFillGrowsFromItsLeftEdgeAndKeepsItsHeight) {
    // A 100 x 20 pixel fill at 100 pixels a unit, hanging from its left edge, with 10-pixel caps.
    WriteSquare("Sprites/fill", 20, "#ff0000");
    WriteContent("Sprites/fill.json", R"({"pixelsPerUnit": 100, "pivot": [0, 0.5], "border": [10, 0, 10, 0]})");
    CreateCamera();
    SpriteRenderer& fill = AddSprite("Sprites/fill", {-1, 2, 0});
    EXPECT_EQ(fill.sprite.pivot, (Vec2{0, 0.5f}));
    fill.drawMode = engine::SpriteDrawMode::Sliced;

    constexpr float minWidth = 0.05f, maxWidth = 0.97f;
    for (const float ratio : {1.0f, 0.5f, 0.0f}) {
        fill.size = {minWidth + ratio * maxWidth, fill.sprite.size().y};
        RunFrame();
        const engine::WorldRect drawn = DrawnBounds();
        EXPECT_FLOAT_EQ(drawn.min.x, -1) << ratio;
        EXPECT_NEAR(drawn.max.x, -1 + minWidth + ratio * maxWidth, 1e-5) << ratio;
        EXPECT_FLOAT_EQ(drawn.min.y, 1.9f) << ratio;
        EXPECT_FLOAT_EQ(drawn.max.y, 2.1f) << ratio;
    }
    // Narrower than its two caps, the caps shrink rather than overlap.
    const auto& vertices = engine().renderer().frame().vertices();
    EXPECT_TRUE(std::all_of(vertices.begin(), vertices.end(), [](const auto& v) { return v.position.x <= -0.95f + 1e-5f; }));
}

TEST_F(SpriteRendererTest, SoftwareFrameShowsTheSpriteWhereTheCameraSeesIt) {
    // 10 units tall on 1280 pixels: a 1-unit sprite is 128 pixels wide.
    WriteSquare("Sprites/red", 100, "#ff0000");
    engine(1080, 1280);
    CreateCamera({0, 0, -10}, 5, {0, 0, 1, 1});
    AddSprite("Sprites/red", {1, 1, 0});
    RunFrame();
    // The view is 720 pixels wide in the middle of 1080: 180 pixels of bar on each side.
    EXPECT_EQ(PixelAt(180 + 360 + 128, 640 - 128), kRed);            // the sprite's centre
    EXPECT_EQ(PixelAt(180 + 360 + 128 - 60, 640 - 128 + 60), kRed);  // near its corner
    EXPECT_EQ(PixelAt(180 + 360 + 128 + 70, 640 - 128), kBlue);      // just beside it
    EXPECT_EQ(PixelAt(180 + 360, 640), kBlue);                       // the middle of the view
    // The bar: the background, dimmed (the picture's alpha is not shown).
    EXPECT_EQ(PixelAt(90, 640) & 0xFFFFFF, kDimBlue & 0xFFFFFF);
    EXPECT_EQ(PixelAt(1080 - 90, 640) & 0xFFFFFF, kDimBlue & 0xFFFFFF);
}

TEST_F(SpriteRendererTest, HalfTransparentArtBlendsOnce) {
    // SVG pixels come premultiplied; blending them so again would darken 50% white to a quarter.
    WriteSquare("Sprites/mist", 100, "#ffffff", 0.5f);
    CreateCamera({0, 0, -10}, 5, {0, 0, 0, 1});
    SpriteRenderer& mist = AddSprite("Sprites/mist");
    RunFrame();
    const std::uint32_t pixel = PixelAt(360, 640);
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 128, 2);

    // Tinting halves it again.
    mist.color = {1, 1, 1, 0.5f};
    RunFrame();
    EXPECT_NEAR(static_cast<int>((PixelAt(360, 640) >> 16) & 0xFF), 64, 2);
}

TEST_F(SpriteRendererTest, FlipXMirrorsAboutThePivot) {
    // Left half red, right half green.
    WriteContent("Sprites/half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#00ff00"/></svg>)");
    CreateCamera({0, 0, -10});
    SpriteRenderer& half = AddSprite("Sprites/half");
    RunFrame();
    EXPECT_EQ(PixelAt(360 - 30, 640), kRed);
    EXPECT_EQ(PixelAt(360 + 30, 640), 0xFF00FF00);
    half.flipX = true;
    RunFrame();
    EXPECT_EQ(PixelAt(360 - 30, 640), 0xFF00FF00);
    EXPECT_EQ(PixelAt(360 + 30, 640), kRed);
}

TEST_F(SpriteRendererTest, MissingImageIsReportedOnceAndShowsMagenta) {
    CreateCamera();
    WriteContent("Prefabs/Sign.json", R"({"name": "Sign", "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/Nowhere/sign", "sortingOrder": 3}]})");
    const auto source = engine().content().LoadTemplate("Prefabs/Sign");
    ASSERT_TRUE(source);
    engine::GameObject* sign = engine::Instantiate(*source);
    ASSERT_TRUE(sign);
    engine::Instantiate(*source);
    RunFrame();

    const auto& errors = log().captured();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("Sprites/Nowhere/sign") != std::string::npos; }),
              1);
    EXPECT_TRUE(log().Contains("no such image"));
    const auto* renderer = sign->GetComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->sortingOrder, 3);
    EXPECT_EQ(PixelAt(360, 640), kMagenta);
}

TEST_F(SpriteRendererTest, BrokenImagesAndSettingsAreReportedByFile) {
    WriteContent("Sprites/broken.svg", "<svg this is not");
    WriteContent("Sprites/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)");
    WriteSquare("Sprites/odd", 10, "#ffffff");
    WriteContent("Sprites/odd.json", R"({"pixelsPerUnit": "many"})");
    engine();
    EXPECT_EQ(engine().sprites().LoadTexture("Sprites/broken")->PixelAt(0, 0), kMagenta);
    EXPECT_TRUE(log().Contains("broken.svg"));
    EXPECT_EQ(engine().sprites().LoadTexture("Sprites/sizeless")->PixelAt(0, 0), kMagenta);
    EXPECT_TRUE(log().Contains("give the <svg> element a width and a height"));
    EXPECT_EQ(engine().sprites().Load("Sprites/odd").pixelsPerUnit, 100);
    EXPECT_TRUE(log().Contains("odd.json"));
}

// An image's size is checked before any pixel is made: a huge or meaningless one is refused,
// and the game draws the magenta square in its place.
TEST_F(SpriteRendererTest, ImagesOfNoSaneSizeAreRefusedBeforeTheirPixelsAreMade) {
    const auto svg = [](const std::string& width, const std::string& height) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + width + R"(" height=")" + height + R"("/>)";
    };
    // A PNG's signature and header chunk declaring width x height, and nothing after them.
    const auto png = [](std::uint32_t width, std::uint32_t height) {
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (std::uint32_t value : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
        bytes.append("\x08\x06\0\0\0", 5);
        return bytes;
    };
    struct Case {
        const char* file;
        std::string bytes;
        const char* report;
    };
    const Case cases[] = {
        {"Sprites/wide.svg", svg("100000", "10"), "the image is 100000 x 10 pixels, beyond the 8192 x 8192 an image may be"},
        {"Sprites/vast.svg", svg("1e300", "1e300"), "the image has no size in pixels"},
        {"Sprites/thin.svg", svg("0.5", "10"), "the image is 0.5 x 10 pixels, not a size of at least 1 x 1"},
        {"Sprites/huge.png", png(100000, 100000), "the image is 100000 x 100000 pixels, beyond the 8192 x 8192"},
        {"Sprites/tall.png", png(1, 4294967295u), "the image is 1 x 4294967295 pixels, beyond the 8192 x 8192"},
    };
    for (const Case& c : cases) WriteContent(c.file, c.bytes);
    engine();
    for (const Case& c : cases) {
        const std::string path = std::filesystem::path(c.file).replace_extension().string();
        const auto texture = engine().sprites().LoadTexture(path);
        EXPECT_EQ(texture->width(), 64) << c.file;
        EXPECT_EQ(texture->PixelAt(0, 0), kMagenta) << c.file;
        EXPECT_TRUE(log().Contains(c.report)) << c.file;
        EXPECT_TRUE(log().Contains(c.file)) << c.file;
    }
}

}  // namespace
