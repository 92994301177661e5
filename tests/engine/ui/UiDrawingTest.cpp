// What the canvases give the renderer: images filled by their amount, sliced frames with
// borders at their own size, the alpha of canvas groups, labels rasterised at the window's
// scale on whole pixels, and canvases in their sorting order over the world.

#include "tests/engine/ui/UiTest.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

using engine::DrawList;
using engine::ScreenLayout;
using engine::UiRect;
using engine::Vec2;

// Looks at the draw list that the canvases produce, without drawing it. Tests build widgets, and
// Drawn gathers them for a window of a chosen size and returns the resulting frame; Covered goes
// on to turn its triangles into window-pixel bounds and an area. A changed field shows up only in
// the next gathering, so each check after a change calls one of the two again. Vertex positions
// are in reference units with y down, and ScreenLayout converts them to window pixels.
class UiDrawingTest : public EngineTest {
protected:
    // The frame the renderer would draw in a window of this size (also headless).
    const DrawList& Drawn(int width = 720, int height = 1280) {
        engine().renderer().Gather(ScreenLayout(width, height));
        // This refers to the renderer's own frame, so finish reading it before gathering again.
        return engine().renderer().frame();
    }
    // The window-pixel bounds and the area of everything drawn, in a window of this size.
    struct Cover {
        // The bounds start inside out, so the first vertex sets both corners. If nothing is drawn
        // they stay that way and the area stays 0.
        UiRect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        float area = 0;
    };
    Cover Covered(int width = 720, int height = 1280) {
        const DrawList& list = Drawn(width, height);
        const ScreenLayout layout(width, height);
        Cover cover;
        auto at = [&](std::uint32_t i) { return layout.ReferenceToScreen(list.vertices()[i].position); };
        // Three indices make a triangle. Adding 2 on the left, rather than subtracting from the
        // unsigned size, keeps the loop from running on an empty list.
        for (std::size_t i = 0; i + 2 < list.indices().size(); i += 3) {
            const Vec2 a = at(list.indices()[i]), b = at(list.indices()[i + 1]), c = at(list.indices()[i + 2]);
            // Half the cross product of two edges; the absolute value makes the winding
            // irrelevant. Overlapping triangles count twice, so a matching area also shows that
            // the pieces do not overlap.
            cover.area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            for (Vec2 p : {a, b, c}) {
                cover.bounds.min = {std::min(cover.bounds.min.x, p.x), std::min(cover.bounds.min.y, p.y)};
                cover.bounds.max = {std::max(cover.bounds.max.x, p.x), std::max(cover.bounds.max.y, p.y)};
            }
        }
        return cover;
    }
    engine::Image& AddImage(Vec2 centre, Vec2 size) {
        if (!m_canvas) m_canvas = &uitest::CanvasObject(world(), "Screen");
        return uitest::Widget(*m_canvas, "Image", centre, size).AddComponent<engine::Image>();
    }

private:
    engine::GameObject* m_canvas = nullptr;
};

// Bounds alone cannot prove the shape: three quarters of a radial fill already touch all four
// sides, and only the area of 15000 tells them from the full 20000.
TEST_F(UiDrawingTest, AFilledImageShowsItsShare) {
    engine::Image& bar = AddImage({0, 0}, {200, 100});  // window 260..460 x 590..690
    bar.type = engine::ImageType::Filled;
    struct Case {
        engine::FillMethod method;
        float amount;
        UiRect bounds;
        float area;
    };
    // A horizontal 0.25 keeps 50 of 200 pixels, 50 x 100 = 5000. An amount of 1.5 is held at the
    // full image. Window y grows downwards, so 0.3 from the bottom is the strip from 660 to 690.
    // The radial fill starts at the top and runs clockwise.
    const Case cases[] = {
        {engine::FillMethod::Horizontal, 0.25f, {{260, 590}, {310, 690}}, 5000},
        {engine::FillMethod::Horizontal, 1.5f, {{260, 590}, {460, 690}}, 20000},
        {engine::FillMethod::Vertical, 0.3f, {{260, 660}, {460, 690}}, 6000},    // from the bottom
        {engine::FillMethod::Radial360, 0.25f, {{360, 590}, {460, 640}}, 5000},  // the top-right quarter
        {engine::FillMethod::Radial360, 0.5f, {{360, 590}, {460, 690}}, 10000},
        {engine::FillMethod::Radial360, 0.75f, {{260, 590}, {460, 690}}, 15000},
        {engine::FillMethod::Radial360, 1, {{260, 590}, {460, 690}}, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " " + std::to_string(c.amount));
        bar.fillMethod = c.method;
        bar.fillAmount = c.amount;
        const Cover cover = Covered();
        EXPECT_NEAR(cover.area, c.area, 0.5f);
        EXPECT_NEAR(cover.bounds.min.x, c.bounds.min.x, 1e-3f);
        EXPECT_NEAR(cover.bounds.min.y, c.bounds.min.y, 1e-3f);
        EXPECT_NEAR(cover.bounds.max.x, c.bounds.max.x, 1e-3f);
        EXPECT_NEAR(cover.bounds.max.y, c.bounds.max.y, 1e-3f);
    }
    // A square sweeps an eighth by 45 degrees.
    bar.GetComponent<engine::RectTransform>()->sizeDelta = {100, 100};
    bar.fillMethod = engine::FillMethod::Radial360;
    // The piece is the triangle between the centre, the middle of the top edge and the corner: 50
    // x 50 / 2 = 1250.
    bar.fillAmount = 0.125f;
    EXPECT_NEAR(Covered().area, 1250, 0.5f);
    // An empty fill adds no item at all, not even one without area.
    bar.fillAmount = 0;
    EXPECT_TRUE(Drawn().items().empty());
}

TEST_F(UiDrawingTest, ASlicedFrameKeepsItsBorderAtItsOwnSizeOnWholePixels) {
    WriteContent(
        "Sprites/UI/frame.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#fff"/></svg>)");
    // The border comes from a JSON file with the same name beside the picture; the sprite is then
    // loaded by that name without an extension.
    WriteContent("Sprites/UI/frame.json", R"({"border": [10, 10, 10, 10]})");
    // At a scale of 1.5 this measures 451.5 x 151.5 pixels, so the edges reach whole pixels only
    // if they are snapped.
    engine::Image& frame = AddImage({0, 0}, {301, 101});
    frame.sprite = engine().sprites().Load("Sprites/UI/frame");
    frame.type = engine::ImageType::Sliced;
    const ScreenLayout large(1080, 1920);  // 1.5 window pixels per canvas unit
    const DrawList& list = Drawn(1080, 1920);
    // Nine patches with four vertices of their own each.
    ASSERT_EQ(list.vertices().size(), 9u * 4);
    std::vector<float> xs, ys;
    for (const auto& v : list.vertices()) {
        const Vec2 p = large.ReferenceToScreen(v.position);
        EXPECT_NEAR(p.x, std::round(p.x), 1e-3f);
        EXPECT_NEAR(p.y, std::round(p.y), 1e-3f);
        // Rounding makes the coordinates of touching patches exactly equal; tiny float differences
        // would otherwise survive the removal of duplicates.
        xs.push_back(std::round(p.x));
        ys.push_back(std::round(p.y));
    }
    // unique removes only neighbours that are equal, so the values are sorted first. What remains
    // on each axis is the two outer edges and the two inner border lines.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    ASSERT_EQ(xs.size(), 4u);
    ASSERT_EQ(ys.size(), 4u);
    EXPECT_EQ(xs[1] - xs[0], 15);  // the 10-pixel border at 1.5
    EXPECT_EQ(xs[3] - xs[2], 15);
    EXPECT_EQ(ys[1] - ys[0], 15);
    // Both outer edges are snapped, so the width may differ from 451.5 by up to a pixel.
    EXPECT_NEAR(xs[3] - xs[0], 301 * 1.5f, 1);

    frame.GetComponent<engine::RectTransform>()->sizeDelta = {10, 10};  // smaller than its borders
    const Cover small = Covered();
    // Two borders of 10 do not fit into 10 units, so they have to shrink; the frame must not spill
    // out of its rectangle.
    EXPECT_NEAR(small.bounds.max.x - small.bounds.min.x, 10, 1e-3f);
}

TEST_F(UiDrawingTest, CanvasGroupsMultiplyTheAlphaOfEverythingBelow) {
    engine::GameObject& canvas = uitest::CanvasObject(world(), "Screen");
    engine::GameObject& fader = uitest::Widget(canvas, "Fader", {}, {720, 1280});
    fader.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    engine::GameObject& panel = uitest::Widget(fader, "Panel", {}, {100, 100});
    panel.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    uitest::Widget(panel, "Icon", {}, {50, 50}).AddComponent<engine::Image>().color = {1, 1, 1, 0.8f};
    const DrawList& list = Drawn();
    ASSERT_FALSE(list.vertices().empty());
    // The alphas of both groups and of the image multiply: 0.5 x 0.5 x 0.8 = 0.2.
    for (const auto& v : list.vertices()) EXPECT_FLOAT_EQ(v.color.a, 0.2f);
    // The outer group alone is enough to drop the icon, although the inner one still has 0.5.
    fader.GetComponent<engine::CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(Drawn().items().empty());  // nothing to blend
}

TEST_F(UiDrawingTest, CanvasesDrawOverTheWorldInTheirSortingOrder) {
    // The popup is made first but must be drawn last, so the order of creation cannot produce the
    // expected result.
    engine::GameObject& popup = uitest::CanvasObject(world(), "Popup", 20);
    uitest::Backdrop(popup, "Dim");
    engine::GameObject& hud = uitest::CanvasObject(world(), "Hud", 0);
    uitest::Backdrop(hud, "Bar");
    const DrawList& list = Drawn();
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[0].key.space, engine::DrawSpace::Screen);
    EXPECT_EQ(list.items()[0].key.sortingOrder, 0);
    EXPECT_EQ(list.items()[1].key.sortingOrder, 20);
    // Now the HUD's 30 beats the popup's 20, and the next gathering has to put it last.
    hud.GetComponent<engine::Canvas>()->sortingOrder = 30;
    EXPECT_EQ(Drawn().items()[1].key.sortingOrder, 30);
}

TEST_F(UiDrawingTest, ALabelIsRasterisedAtTheWindowsScaleOnWholePixelsAndKeptWhileItStands) {
    engine::GameObject& canvas = uitest::CanvasObject(world(), "Screen");
    // The fractions in the position would leave the label between pixels if it were not snapped.
    auto& label = uitest::Widget(canvas, "Gold", {0.3f, 0.2f}, {300, 60}).AddComponent<engine::Text>();
    label.text = "1,250";
    label.fontSize = 40;
    // Checks the label for one window size and hands back its texture, so the calls below can
    // compare textures by address. The checks are EXPECTs because an ASSERT may not be used in a
    // function that returns a value.
    auto texture = [&](int width, int height) {
        const DrawList& list = Drawn(width, height);
        const ScreenLayout layout(width, height);
        EXPECT_EQ(list.items().size(), 1u);
        for (const auto& v : list.vertices()) {
            const Vec2 p = layout.ReferenceToScreen(v.position);
            EXPECT_NEAR(p.x, std::round(p.x), 1e-3f);
            EXPECT_NEAR(p.y, std::round(p.y), 1e-3f);
        }
        // One window pixel per texel: the quad is as large as its texture.
        const auto& v = list.vertices();
        // Vertices 0 and 2 are opposite corners, bottom-left and top-right. With y down their
        // difference in y is negative, hence the minus sign in the height check.
        const Vec2 size = layout.ReferenceToScreen(v[2].position) - layout.ReferenceToScreen(v[0].position);
        EXPECT_NEAR(size.x, static_cast<float>(list.items()[0].texture->width()), 1e-3f);
        EXPECT_NEAR(-size.y, static_cast<float>(list.items()[0].texture->height()), 1e-3f);
        return list.items()[0].texture;
    };
    const engine::Texture* reference = texture(720, 1280);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(texture(720, 1280), reference);  // kept while the text stands
    const engine::Texture* large = texture(1080, 1920);
    // 1080 / 720 = 1.5, so the text is rasterised that much larger instead of being stretched.
    // Texture heights are whole numbers, so the match is only approximate.
    EXPECT_NEAR(static_cast<float>(large->height()), 1.5f * static_cast<float>(reference->height()), 2);
    label.text = "1,300";
    // Returning to the first window size must not bring back the picture of the old text.
    EXPECT_NE(texture(720, 1280), reference);
}

TEST_F(UiDrawingTest, RichTextDrawsItsSpansInTheirColoursAndLinesAligned) {
    engine::GameObject& canvas = uitest::CanvasObject(world(), "Screen");
    auto& label = uitest::Widget(canvas, "Unlock", {}, {600, 300}).AddComponent<engine::Text>();
    label.text = "<color=#FF12EC>LEVEL\n2</color>\n<b>OPEN</b>";
    label.color = {1, 1, 1, 0.5f};
    label.alignment = engine::TextAnchor::UpperLeft;
    const DrawList& list = Drawn();
    // Each quad has four vertices and they follow the text: 0 to 3 are LEVEL, 4 to 7 the 2, 8 to
    // 11 OPEN and 12 to 15 its second copy.
    ASSERT_EQ(list.vertices().size(), 4u * 4);  // "LEVEL", "2", and "OPEN" twice (bold)
    const auto& v = list.vertices();
    EXPECT_FLOAT_EQ(v[0].color.g, 0x12 / 255.0f);
    EXPECT_FLOAT_EQ(v[0].color.a, 0.5f);  // the label's alpha still counts
    // OPEN lies outside the colour tag, so it falls back to the label's own white.
    EXPECT_FLOAT_EQ(v[8].color.g, 1);
    // Lines go down from the top-left corner of the rectangle (60, 490 in the window).
    EXPECT_FLOAT_EQ(v[3].position.x, 60);
    // Vertex 3 is the top-left corner of a quad and vertex 0 the bottom-left. The 600 x 300
    // rectangle around (360, 640) begins at (60, 490).
    EXPECT_FLOAT_EQ(v[3].position.y, 490);
    EXPECT_FLOAT_EQ(v[7].position.x, 60);
    EXPECT_FLOAT_EQ(v[7].position.y, v[0].position.y);  // the second line starts where the first ends
    EXPECT_GT(v[12].position.x, v[8].position.x);       // bold: a second copy a little to the right
    EXPECT_FLOAT_EQ(v[12].position.y, v[8].position.y);
}

}  // namespace
