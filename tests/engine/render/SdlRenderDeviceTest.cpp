// The software device's shortcut: images drawn the same way frame after frame are copied one
// pixel to one from copies made at that scale and mirroring. The picture must not change when
// the copies come in, and tiles must not part.

#include "tests/engine/render/RenderTest.h"

#include "engine/render/ScreenRectangle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TileLayerRenderer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using engine::ScreenRectangle;

constexpr std::uint32_t kMagenta = 0xFFFF00FF;

class SdlRenderDeviceTest : public RenderTest {
protected:
    std::vector<std::uint32_t> Picture(int width, int height) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(PixelAt(x, y));
        return pixels;
    }
};

TEST_F(SdlRenderDeviceTest, ImagesLookTheSameOnceTheyAreCopiedAtTheirScale) {
    // An image with a different colour in each quarter shows any mirroring or shift.
    WriteContent("Sprites/quarters.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40">
        <rect width="30" height="20" fill="#ff0000"/><rect x="30" width="30" height="20" fill="#00ff00"/>
        <rect y="20" width="30" height="20" fill="#ffff00"/><rect x="30" y="20" width="30" height="20" fill="#00ffff"/>
        </svg>)");
    engine(300, 400);
    engine::Camera& camera = CreateCamera({0, 0, -10}, 3.1f, {0, 0, 1, 1});
    const engine::Sprite quarters = engine().sprites().Load("Sprites/quarters");
    for (const auto& [x, y, flipX, flipY] : {std::tuple{-0.6f, 1.0f, false, false}, {0.63f, 1.0f, true, false},
                                             {-0.6f, -1.1f, false, true}, {0.61f, -1.13f, true, true}}) {
        auto& sprite = Create("quarters").AddComponent<engine::SpriteRenderer>();
        sprite.sprite = quarters;
        sprite.gameObject().transform.localPosition = {x, y, 0};
        sprite.flipX = flipX;
        sprite.flipY = flipY;
    }
    // The scale an image is first drawn at is copied at once; the next one is drawn scaled
    // until it proves steady.
    RunFrame();
    camera.orthographicSize = 2.7f;  // 74.07 pixels a unit: 60 pixels become 44.4
    RunFrame();
    const auto scaledBySdl = Picture(300, 400);
    RunFrames(20);
    const auto oneToOne = Picture(300, 400);
    // Only pixels along the lines where colours meet may change (an edge moved by a pixel):
    // each image of 44 x 30 has its outline and the two lines between its quarters.
    int moved = 0;
    for (std::size_t i = 0; i < oneToOne.size(); ++i) moved += oneToOne[i] != scaledBySdl[i];
    EXPECT_LE(moved, 4 * 3 * (45 + 31));
    // The middle of each quarter keeps its colour, mirrored as the sprite is.
    const auto at = [&](float x, float y) {
        return PixelAt(150 + static_cast<int>(std::lround(x * 74.07f)), 200 - static_cast<int>(std::lround(y * 74.07f)));
    };
    EXPECT_EQ(at(-0.6f - 0.15f, 1.0f + 0.1f), 0xFFFF0000u);
    EXPECT_EQ(at(0.63f - 0.15f, 1.0f + 0.1f), 0xFF00FF00u);
    EXPECT_EQ(at(-0.6f - 0.15f, -1.1f + 0.1f), 0xFFFFFF00u);
    EXPECT_EQ(at(0.61f + 0.15f, -1.13f - 0.1f), 0xFFFF0000u);
}

TEST_F(SdlRenderDeviceTest, TilesLeaveNoGapAtAnyScale) {
    // Four tiles in a row: scaled, their widths in pixels differ by one here and there.
    WriteContent("Sprites/tiles.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="32">
        <rect width="128" height="32" fill="#808080"/><rect x="32" width="32" height="32" fill="#606060"/>
        <rect x="96" width="32" height="32" fill="#606060"/></svg>)");
    engine(360, 640);
    engine::Camera& camera = CreateCamera({0, 0, -10}, 5, {1, 0, 1, 1});
    auto& ground = Create("Ground").AddComponent<engine::TileLayerRenderer>();
    ground.tileset = engine().sprites().LoadTexture("Sprites/tiles");
    ground.tileWidth = ground.tileHeight = 32;
    ground.gameObject().transform.localPosition = {-4.03f, 2.02f, 0};
    std::vector<int> tiles(8 * 4);
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i] = static_cast<int>((i + i / 8) % 4);
    ground.SetTiles(8, 4, std::move(tiles));
    // 64, 57.7, 40.8, 33.7 and 20.8 pixels a tile.
    for (const float orthographicSize : {5.0f, 5.55f, 7.84f, 9.5f, 15.4f}) {
        SCOPED_TRACE(orthographicSize);
        camera.orthographicSize = orthographicSize;
        const float pixelsPerUnit = 320.0f / orthographicSize;
        const int left = std::max(0, 180 + static_cast<int>(std::ceil(-4.03f * pixelsPerUnit)) + 1);
        const int right = std::min(359, 180 + static_cast<int>(std::floor(3.97f * pixelsPerUnit)) - 1);
        const int top = std::max(0, 320 - static_cast<int>(std::floor(2.02f * pixelsPerUnit)) + 1);
        const int bottom = std::min(639, 320 + static_cast<int>(std::floor(1.98f * pixelsPerUnit)) - 1);
        // The first frame at a new scale draws the tiles scaled (but for the very first scale,
        // copied at once); later ones copy them one to one.
        for (const int frames : {1, 15}) {
            RunFrames(frames);
            int gaps = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) gaps += PixelAt(x, y) == kMagenta;
            EXPECT_EQ(gaps, 0) << "after " << frames << " frames";
        }
    }
}

TEST_F(SdlRenderDeviceTest, ImagesDrawnPieceByPieceLookAsIfBlendedWhole) {
    // Clear on the left, solid in the middle, half through on the right, and a clear hole in
    // the solid part: the device leaves the clear pieces out and copies the solid ones.
    WriteContent("Sprites/parts.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64">
        <rect x="32" width="32" height="64" fill="#20c040"/><rect x="64" width="32" height="64" fill="#e02010" fill-opacity="0.5"/>
        <rect x="40" y="20" width="8" height="24" fill="#ffffff" fill-opacity="0.25"/></svg>)");
    engine(300, 400);
    CreateCamera({0, 0, -10}, 2, {0, 0, 1, 1});  // 100 pixels a unit: the image at its own size
    auto& sprite = Create("parts").AddComponent<engine::SpriteRenderer>();
    sprite.sprite = engine().sprites().Load("Sprites/parts");
    RunFrames(2);
    // SDL's own blending of the whole image over the background, for comparison.
    const engine::Texture& image = *sprite.sprite.texture;
    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(expected, nullptr, 0xFF0000FF);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels().data()), 96, 64, 32,
                                                             96 * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(source, nullptr, expected, nullptr);
    // The game blends the pieces itself: a channel may round the other way.
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1) return false;
        return true;
    };
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            differing += !near(PixelAt(102 + x, 168 + y), static_cast<const std::uint32_t*>(expected->pixels)[y * 96 + x]);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(PixelAt(110, 200), 0xFF0000FFu);  // the clear part shows the background
    SDL_FreeSurface(source);
    SDL_FreeSurface(expected);
}

TEST_F(SdlRenderDeviceTest, WhatASolidImageHidesIsLeftOutAndWhatShowsThroughIsNot) {
    // A yellow image behind a red one with a clear window and a half-through blue strip.
    WriteContent("Sprites/back.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
        <rect width="128" height="128" fill="#ffff00"/></svg>)");
    WriteContent("Sprites/window.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
        <rect width="32" height="96" fill="#ff0000"/><rect x="64" width="32" height="96" fill="#ff0000"/>
        <rect x="32" width="32" height="32" fill="#ff0000"/><rect x="32" y="64" width="32" height="32" fill="#ff0000"/>
        <rect x="80" width="16" height="96" fill="#0000ff" fill-opacity="0.5"/></svg>)");
    engine(300, 400);
    CreateCamera({0.03f, 0.05f, -10}, 2, {0, 0, 1, 1});  // at their own size, off the cells' grid
    auto& back = Create("back").AddComponent<engine::SpriteRenderer>();
    back.sprite = engine().sprites().Load("Sprites/back");
    auto& front = Create("front").AddComponent<engine::SpriteRenderer>();
    front.sprite = engine().sprites().Load("Sprites/window");
    front.sortingOrder = 1;
    RunFrames(2);
    EXPECT_EQ(PixelAt(150, 200), 0xFFFFFF00u);  // through the window
    EXPECT_EQ(PixelAt(120, 200), 0xFFFF0000u);  // the red
    EXPECT_EQ(PixelAt(95, 200), 0xFFFFFF00u);   // the back beside the front
    // The strip blended over the red, within a step of rounding.
    const std::uint32_t strip = PixelAt(190, 200);
    EXPECT_NEAR(static_cast<int>(strip >> 16 & 0xFF), 127, 2);
    EXPECT_NEAR(static_cast<int>(strip & 0xFF), 128, 2);
}

TEST_F(SdlRenderDeviceTest, ImagesOfOneColourAreFilledTintedAsSdlTintsThem) {
    // The fader's kind of image: eight pixels of black stretched over much of the picture,
    // half through; and a red one, solid, in front of it.
    WriteSquare("Sprites/black", 8, "#000000");
    WriteSquare("Sprites/red", 8, "#ff0000");
    engine(300, 400);
    CreateCamera({0, 0, -10}, 2, {0.5f, 1, 0, 1});  // 100 pixels a unit
    auto& fader = Create("fader").AddComponent<engine::SpriteRenderer>();
    fader.sprite = engine().sprites().Load("Sprites/black");
    fader.gameObject().transform.localScale = {100 / 8.0f * 2, 100 / 8.0f * 2, 1};  // 200 pixels square
    fader.color = {1, 1, 1, 0.5f};
    auto& red = Create("red").AddComponent<engine::SpriteRenderer>();
    red.sprite = engine().sprites().Load("Sprites/red");
    red.gameObject().transform.localScale = {100 / 8.0f * 0.5f, 100 / 8.0f * 0.5f, 1};  // 50 pixels square
    red.sortingOrder = 1;
    for (const int frames : {1, 15}) {
        RunFrames(frames);
        const std::uint32_t dimmed = PixelAt(150 - 90, 200 + 90);
        EXPECT_NEAR(static_cast<int>(dimmed >> 16 & 0xFF), 64, 1) << "after " << frames << " frames";
        EXPECT_NEAR(static_cast<int>(dimmed >> 8 & 0xFF), 128, 1);
        EXPECT_EQ(PixelAt(150 - 101, 200) & 0xFFFFFF, 0x80FF00u);  // beside the fader
        EXPECT_EQ(PixelAt(150 + 20, 200 - 20), 0xFFFF0000u);      // the red over it
        EXPECT_EQ(PixelAt(150 + 30, 200) & 0xFFFFFF, dimmed & 0xFFFFFF);
    }
}

TEST_F(SdlRenderDeviceTest, ASavedFrameIsOpaque) {
    WriteSquare("Sprites/mist", 64, "#ffffff", 0.5f);
    engine(100, 100);
    CreateCamera({0, 0, -10}, 0.5f);
    Create("mist").AddComponent<engine::SpriteRenderer>().sprite = engine().sprites().Load("Sprites/mist");
    RunFrames(2);
    const enginetest::TempDirectory folder{"gatebound-frame"};
    std::string problem;
    ASSERT_TRUE(device().SaveLastFrame(folder.path() / "frame.png", problem)) << problem;
    SDL_Surface* read = IMG_Load((folder.path() / "frame.png").c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(read->format->format));
    SDL_FreeSurface(read);
}

TEST_F(SdlRenderDeviceTest, AFrameDrawnOnlyWhereItChangesLooksAsIfDrawnWhole) {
    // A solid back that rides with the camera, a half-through mist drifting, a turning blade
    // that SDL draws as triangles over a still glass pane, a spark that goes out and a stone,
    // while the camera pans one way and back by whole and part pixels: one picture draws them
    // moving, another has them where they end from the start.
    // The back and the stone in stripes, so that a pixel kept from the wrong place shows.
    const auto striped = [&](const char* name, int size, const char* color, const char* opacity) {
        const std::string side = std::to_string(size);
        std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + side + "\" height=\"" + side +
                          "\" opacity=\"" + opacity + "\"><rect width=\"" + side + "\" height=\"" + side +
                          "\" fill=\"" + color + "\"/>";
        for (int at = 0; at < size; at += 7)
            svg += "<rect x=\"" + std::to_string(at) + "\" width=\"3\" height=\"" + side + "\" fill=\"#c0a040\"/><rect y=\"" +
                   std::to_string(at + 2) + "\" width=\"" + side + "\" height=\"2\" fill=\"#20e0a0\"/>";
        WriteContent(std::string("Sprites/") + name + ".svg", svg + "</svg>");
    };
    striped("back", 128, "#406080", "1");
    WriteSquare("Sprites/mist", 48, "#ffffff", 0.4f);
    WriteSquare("Sprites/glass", 40, "#80ff80", 0.5f);
    WriteContent("Sprites/blade.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="12">
        <rect x="20" width="40" height="12" fill="#e0e0e0"/><rect width="20" height="12" fill="#ff2020" fill-opacity="0.6"/></svg>)");
    WriteSquare("Sprites/spark", 16, "#ffff00");
    striped("stone", 30, "#a08060", "0.7");
    const auto build = [&](engine::Engine& engine) {
        engine::GameObject& camera = engine.world().CreateObject("Main Camera", nullptr);
        camera.tag = engine::Camera::kMainCameraTag;
        camera.transform.localPosition = {0.07f, 0.03f, -10};
        auto& view = camera.AddComponent<engine::Camera>();
        view.orthographicSize = 2;  // 100 pixels a unit
        view.backgroundColor = {0.1f, 0.1f, 0.1f, 1};
        const auto sprite = [&](const char* name, engine::Vec3 at, int order, engine::Transform* parent = nullptr) {
            engine::GameObject& object = engine.world().CreateObject(name, parent);
            object.transform.localPosition = at;
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            renderer.sprite = engine.sprites().Load(std::string("Sprites/") + name);
            renderer.sortingOrder = order;
        };
        sprite("back", {-0.3f, 1.3f, 10}, 0, &camera.transform);
        sprite("mist", {-1, 0, 0}, 1);
        sprite("glass", {0.2f, -0.5f, 0}, 2);
        sprite("blade", {0.2f, -0.5f, 0}, 3);
        sprite("spark", {-0.8f, -1.2f, 0}, 4);
        sprite("stone", {0.9f, -1.6f, 0}, 5);
    };
    const auto pose = [](engine::Engine& engine, int frame) {
        // The blade stops first: the mist then changes what lies under one end of it and not
        // under the other, half-through one.
        const auto t = static_cast<float>(std::min(frame, 29));
        engine.world().Find("mist")->transform.localPosition = {0.9f - 0.04f * t, -0.45f + 0.002f * t, 0};
        engine.world().Find("blade")->transform.localRotation = 13.0f * std::min(t, 14.0f);
        engine.world().Find("spark")->SetActive(frame < 20);
        // Across and down, back and up, across and up, back: the kept pixels move every way.
        const auto pan = static_cast<float>(std::min(frame, 44));
        const auto part = [&](float from, float to) { return std::clamp(pan - from, 0.0f, to - from); };
        engine.world().Find("Main Camera")->transform.localPosition = {
            0.07f + 0.037f * part(0, 15) - 0.05f * part(15, 30) + 0.04f * part(30, 38) - 0.03f * part(38, 44),
            0.03f - 0.021f * part(0, 15) + 0.03f * part(15, 38), -10};
    };
    engine(300, 400);
    build(engine());
    for (int frame = 0; frame < 45; ++frame) {
        pose(engine(), frame);
        RunFrame();
    }
    const auto moved = Picture(300, 400);
    TearDown();  // one engine at a time
    std::string problem;
    auto still = engine::SdlRenderDevice::Offscreen(300, 400, problem);
    engine::SdlRenderDevice& stillPicture = *still;
    const enginetest::TempDirectory data{"gatebound-data"};
    engine::Engine atRest(engine::EngineOptions{.contentRoot = contentFolder(), .dataDirectory = data.path(), .seed = 1,
                                                .renderDevice = std::move(still), .terminalLog = false});
    atRest.logger().SetCapture(true);
    build(atRest);
    pose(atRest, 45);
    atRest.RunFrames(45);
    const SDL_Surface* expected = stillPicture.lastFrame();
    int differing = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 300; ++x)
            differing += moved[static_cast<std::size_t>(y * 300 + x)] !=
                         static_cast<const std::uint32_t*>(expected->pixels)[y * (expected->pitch / 4) + x];
    EXPECT_EQ(differing, 0);
}

TEST_F(SdlRenderDeviceTest, TurnedImagesThatOverlapShowThroughTheirClearParts) {
    // Two turned bars, clear on the left and red on the right: the second's clear half lies
    // over the first's red one, which must show through it.
    WriteContent("Sprites/bar.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="20">
        <rect x="30" width="30" height="20" fill="#ff0000"/></svg>)");
    engine(300, 400);
    CreateCamera({0, 0, -10}, 2, {0, 0, 1, 1});  // 100 pixels a unit
    for (const float x : {0.0f, 0.3f}) {
        auto& bar = Create("bar").AddComponent<engine::SpriteRenderer>();
        bar.sprite = engine().sprites().Load("Sprites/bar");
        bar.gameObject().transform.localPosition = {x, 0, 0};
        bar.gameObject().transform.localRotation = 10;
    }
    RunFrames(2);
    EXPECT_EQ(PixelAt(150 + 15, 200 - 3), 0xFFFF0000u);  // the first bar's red, under the second's clear half
    EXPECT_EQ(PixelAt(150 + 45, 200 - 8), 0xFFFF0000u);  // the second's red
    EXPECT_EQ(PixelAt(150 - 15, 200 + 3), 0xFF0000FFu);  // the first's clear half
}

SDL_Vertex Corner(float x, float y, float u, float v, Uint8 red = 255) { return {{x, y}, {red, 255, 255, 255}, {u, v}}; }

TEST(ScreenRectangleTest, FindsUprightAndMirroredRectanglesAndNothingElse) {
    struct Case {
        const char* name;
        std::array<SDL_Vertex, 4> corners;  // a, b, c, d: triangles a b c and a c d
        bool found;
        bool mirroredX;
    };
    const Case cases[] = {
        {"cut from the top-left", {Corner(10, 5, 0, 0), Corner(10, 25, 0, 1), Corner(40, 25, 1, 1), Corner(40, 5, 1, 0)},
         true, false},
        {"mirrored, cut from the bottom-left",
         {Corner(10, 25, 1, 1), Corner(40, 25, 0, 1), Corner(40, 5, 0, 0), Corner(10, 5, 1, 0)}, true, true},
        {"turned a little", {Corner(10, 5, 0, 0), Corner(12, 25, 0, 1), Corner(42, 23, 1, 1), Corner(40, 3, 1, 0)},
         false, false},
        {"image laid askew", {Corner(10, 5, 0, 0), Corner(10, 25, 0.2f, 1), Corner(40, 25, 1, 1), Corner(40, 5, 1, 0)},
         false, false},
        {"two colours", {Corner(10, 5, 0, 0), Corner(10, 25, 0, 1, 0), Corner(40, 25, 1, 1), Corner(40, 5, 1, 0)},
         false, false},
        {"shared side along an edge",
         {Corner(10, 5, 0, 0), Corner(40, 25, 1, 1), Corner(10, 25, 0, 1), Corner(40, 5, 1, 0)}, false, false},
    };
    for (const Case& c : cases) {
        const auto found = ScreenRectangle::Of(c.corners, true);
        EXPECT_EQ(found.has_value(), c.found) << c.name;
        if (!found) continue;
        EXPECT_EQ(found->mirroredX(), c.mirroredX) << c.name;
        EXPECT_EQ(found->ImageSize(), (std::pair{30, 20})) << c.name;
        // From a 30 x 20 copy it is copied whole, upright, from its corner on the same pixels.
        const auto copied = found->OneToOne(30, 20);
        ASSERT_TRUE(copied) << c.name;
        EXPECT_EQ(copied->part.w, 30) << c.name;
        EXPECT_EQ(copied->part.h, 20) << c.name;
        const auto corners = copied->Corners(copied->part);
        EXPECT_EQ(corners[0].position.x, 10) << c.name;
        EXPECT_EQ(corners[2].position.y, 25) << c.name;
        EXPECT_LT(corners[0].tex_coord.x, corners[2].tex_coord.x) << c.name;
    }
}

}  // namespace
