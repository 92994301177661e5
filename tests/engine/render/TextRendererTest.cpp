// World-space text: rasterised once per change, shared between equal texts, with Hangul and
// Latin accents, aligned against its position.

#include "tests/engine/render/RenderTest.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

#include <algorithm>

namespace {

using engine::TextRenderer;

// Runs text objects through whole frames and checks them at three levels: the texture a renderer
// holds, the four vertices of its quad, and pixels of the finished picture. AddText gives a text
// an object of its own, and RunFrame must follow before vertices or pixels are read. texture() is
// also asked without a frame, and must then answer for the text as it stands.
class TextRendererTest : public RenderTest {
protected:
    TextRenderer& AddText(std::string text, engine::Vec3 position = {}) {
        auto& renderer = Create("Text").AddComponent<TextRenderer>();
        renderer.text = std::move(text);
        renderer.gameObject().transform.localPosition = position;
        return renderer;
    }
    // The share of a texture's pixels that are not clear.
    static float Ink(const engine::Texture& texture) {
        const auto& pixels = texture.pixels();
        // Alpha of 129 and up counts as ink, so the faint edges of smoothed letters are left out.
        const auto inked = std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) > 128; });
        return static_cast<float>(inked) / static_cast<float>(pixels.size());
    }
};

TEST_F(TextRendererTest, UnchangedTextKeepsItsTextureAndEqualTextsShareOne) {
    CreateCamera();
    TextRenderer& hp = AddText("120");
    RunFrame();
    // The address stands for the rasterised picture: the same pointer later means no other took
    // its place. twin still shows "120" after hp changes, so this picture is still in use when its
    // height is read.
    const engine::Texture* first = hp.texture();
    ASSERT_NE(first, nullptr);
    RunFrames(3);
    EXPECT_EQ(hp.texture(), first);
    TextRenderer& twin = AddText("120");
    RunFrame();
    EXPECT_EQ(twin.texture(), first);

    hp.text = "119";
    RunFrame();
    EXPECT_NE(hp.texture(), first);
    // No frame runs between these changes and texture(), so the getter itself must answer for the
    // new size, and give null once the text is empty.
    hp.fontSize = 1;
    const engine::Texture* larger = hp.texture();
    EXPECT_GT(larger->height(), first->height());
    hp.text.clear();
    EXPECT_EQ(hp.texture(), nullptr);
}

TEST_F(TextRendererTest, EveryLetterOfTheGamesTextsHasAGlyph) {
    engine();
    // A letter that no font has is drawn as the same empty box as any unknown character.
    const auto unknown = AddText("\uE000").texture()->pixels();
    for (const char* letter : {"A", "Á", "Í", "É", "Ç", "ã", "ç", "õ", "ú", "ê", "돌", "체", "력"}) {
        const engine::Texture* drawn = AddText(letter).texture();
        ASSERT_NE(drawn, nullptr) << letter;
        EXPECT_NE(drawn->pixels(), unknown) << letter;
    }
    // Letters from two fonts share one line.
    const engine::Texture* mixed = AddText("realização 체력").texture();
    const engine::Texture* plain = AddText("realizacao 체력").texture();
    EXPECT_NEAR(mixed->width(), plain->width(), plain->width() / 10);
    EXPECT_GT(Ink(*mixed), 0.05f);
}

TEST_F(TextRendererTest, AlignmentPlacesTheLineAgainstThePosition) {
    CreateCamera();
    TextRenderer& label = AddText("1234", {2, 3, 0});
    RunFrame();
    const auto& first = engine().renderer().frame().vertices();
    // Vertices 0 and 1 end one horizontal edge of the quad, and 2 lies on the opposite edge. With
    // a width of 1.2 the left edges expected below are 2, 1.4 and 0.8.
    const float width = first[1].position.x - first[0].position.x;
    EXPECT_GT(width, 0.5f);
    const struct {
        engine::TextAlignment alignment;
        float left;
    } cases[] = {{engine::TextAlignment::Left, 2}, {engine::TextAlignment::Center, 2 - width / 2},
                 {engine::TextAlignment::Right, 2 - width}};
    for (const auto& c : cases) {
        label.alignment = c.alignment;
        RunFrame();
        const auto& v = engine().renderer().frame().vertices();
        ASSERT_EQ(v.size(), 4u);
        EXPECT_NEAR(v[0].position.x, c.left, 1e-5);
        EXPECT_NEAR(v[1].position.x, c.left + width, 1e-5);
        EXPECT_NEAR((v[0].position.y + v[2].position.y) / 2, 3, 1e-5);  // centred on the line
    }
}

TEST_F(TextRendererTest, RasterisedAtTheSizeItIsSeen) {
    // 10 units on 1920 pixels: 192 pixels a unit, so a half-unit font is 96 pixels.
    engine(1080, 1920);
    CreateCamera();
    TextRenderer& label = AddText("Ág");
    label.fontSize = 0.5f;
    label.gameObject().transform.localScale = {2, 2, 1};
    RunFrame();
    const engine::Texture* sharp = label.texture();
    // The scale doubles 96 to 192 pixels; the line's height may exceed that by half, up to 288.
    EXPECT_GE(sharp->height(), 2 * 96);
    EXPECT_LE(sharp->height(), 2 * 96 * 3 / 2);
    const auto& v = engine().renderer().frame().vertices();
    // One texel should meet one screen pixel: a texture 240 pixels high covers 1.25 units.
    EXPECT_NEAR((v[2].position.y - v[0].position.y) * 192, sharp->height(), 1);
}

TEST_F(TextRendererTest, RedTextIsDrawnRed) {
    CreateCamera({0, 0, -10}, 5, {0, 0, 0, 1});
    TextRenderer& damage = AddText("8888");
    damage.color = {1, 0, 0, 1};
    damage.fontSize = 1;
    RunFrame();
    int red = 0;
    for (int x = 300; x < 420; ++x) {
        const std::uint32_t p = PixelAt(x, 640);
        // High red rules out the black background, and low green rules out white text.
        if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 40) ++red;
    }
    EXPECT_GT(red, 10);
}

}  // namespace
