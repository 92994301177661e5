// The order of drawing: sorting layer, then order in the layer, then the order in which the
// drawables were enabled; and only drawables that are active and enabled take part.

#include "tests/engine/render/RenderTest.h"

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// A unit square whose red channel carries its name, so that the frame tells who drew where.
class Swatch final : public engine::Drawable {
public:
    int id = 0;
    void Draw(engine::DrawList& list) const override {
        list.AddQuad(key(), nullptr, {engine::Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, {},
                     {static_cast<float>(id) / 100, 0, 0, 1});
    }
};

class DrawOrderTest : public RenderTest {
protected:
    Swatch& AddSwatch(int id, int layer, int order) {
        auto& swatch = Create("Swatch " + std::to_string(id)).AddComponent<Swatch>();
        swatch.id = id;
        swatch.sortingLayer = layer;
        swatch.sortingOrder = order;
        return swatch;
    }
    // The swatches of the last frame, in the order they are drawn.
    std::vector<int> DrawnOrder() {
        const engine::DrawList& frame = engine().renderer().frame();
        std::vector<int> ids;
        for (const engine::DrawItem& item : frame.items())
            for (std::uint32_t v = item.firstVertex; v < item.firstVertex + item.vertexCount; v += 4)
                ids.push_back(static_cast<int>(std::lround(frame.vertices()[v].color.r * 100)));
        return ids;
    }
};

TEST_F(DrawOrderTest, LayerThenOrderThenSubmission) {
    CreateCamera();
    AddSwatch(1, 1, 0);
    AddSwatch(2, 0, 5);
    AddSwatch(3, 0, -2);
    AddSwatch(4, 1, 0);  // same key as 1: after it
    AddSwatch(5, 0, 5);  // same key as 2: after it
    AddSwatch(6, -1, 100);
    RunFrame();
    EXPECT_THAT(DrawnOrder(), ElementsAre(6, 3, 2, 5, 1, 4));
}

TEST_F(DrawOrderTest, OnlyActiveAndEnabledDrawablesDrawAndReenablingSubmitsLast) {
    CreateCamera();
    Swatch& first = AddSwatch(1, 0, 0);
    Swatch& second = AddSwatch(2, 0, 0);
    Swatch& third = AddSwatch(3, 0, 0);
    engine::GameObject& parent = Create("Parent");
    second.gameObject().transform.SetParent(&parent.transform);

    first.SetEnabled(false);
    parent.SetActive(false);
    RunFrame();
    EXPECT_THAT(DrawnOrder(), ElementsAre(3));
    EXPECT_EQ(engine().renderer().drawables().size(), 1u);

    first.SetEnabled(true);
    parent.SetActive(true);
    engine().world().Destroy(third.gameObject());
    RunFrame();
    EXPECT_THAT(DrawnOrder(), ElementsAre(1, 2));
}

TEST_F(DrawOrderTest, ConsecutiveShapesWithOneKeyAndTextureShareAnItem) {
    CreateCamera();
    AddSwatch(1, 0, 0);
    AddSwatch(2, 0, 0);
    AddSwatch(3, 0, 1);
    RunFrame();
    const auto& items = engine().renderer().frame().items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].indexCount, 12u);
    EXPECT_EQ(items[1].indexCount, 6u);
}

}  // namespace
