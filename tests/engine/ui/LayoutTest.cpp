// Rect transforms: anchors, pivots, nesting and scale in the reference canvas, and the canvas
// scaled to fit windows of other sizes with bars on the sides left over.

#include "tests/engine/ui/UiTest.h"

#include "engine/content/ContentStore.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::UiRect;
using engine::Vec2;

// Checks where rectangles end up, first in canvas units and then in window pixels. Tests set the
// anchors, pivot, position and size of a widget and read its placement, which follows the current
// fields and parents without a frame being run. ScreenRect carries that on to a window by scaling
// and centring the canvas. The last tests take the same fields from JSON templates, where a frame
// runs before the slider's effect is read and a wrong value must end up in the log. Canvas
// rectangles have y up, window rectangles y down.
class LayoutTest : public EngineTest {};

// The size is the span between the anchors plus sizeDelta. The pivot sits at its own fraction of
// the way between the anchors, moved by anchoredPosition, and the rectangle is laid around it.
TEST_F(LayoutTest, AnchorsAndPivotPlaceARectangleInItsParent) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        UiRect expected;  // in the 720 x 1280 canvas, y up
    };
    // For the last row the anchors span 720 x 0, so the size is 720 - 100 = 620 by 0 + 40 = 40.
    // The pivot is the lower-left corner, at (0, 640) moved by (0, 100), which gives (0, 740) to
    // (620, 780).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{310, 615}, {410, 665}}},
        {"moved from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {20, -40},
         {100, 50},
         {{330, 575}, {430, 625}}},
        {"top-left corner, hanging from its own",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {200, 80},
         {{10, 1190}, {210, 1270}}},
        {"bottom-right corner, pivot at its centre",
         {1, 0},
         {1, 0},
         {0.5f, 0.5f},
         {-60, 60},
         {100, 100},
         {{610, 10}, {710, 110}}},
        {"stretched over the parent, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {{10, 20}, {710, 1260}}},
        {"a bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {{0, 1160}, {720, 1280}}},
        {"stretched across, shrunk towards its pivot",
         {0, 0.5f},
         {1, 0.5f},
         {0, 0},
         {0, 100},
         {-100, 40},
         {{0, 740}, {620, 780}}},
    };
    engine::GameObject& canvas = uitest::CanvasObject(world(), "Screen");
    auto& rect = *uitest::Widget(canvas, "Widget", {}, {}).GetComponent<engine::RectTransform>();
    // One widget serves all the cases, so each round sets all five fields and leaves nothing over
    // from the round before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        EXPECT_EQ(rect.placement().CanvasRect(), c.expected);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndItsScaleAboutThePivot) {
    engine::GameObject& canvas = uitest::CanvasObject(world(), "Screen");
    engine::GameObject& panel = uitest::Widget(canvas, "Panel", {100, 0}, {400, 200});  // (260..660, 540..740)
    // An object without a rectangle is passed over in the layout: the icon's anchors refer to the
    // panel, not to the holder.
    engine::GameObject& holder = world().CreateObject("Holder", &panel.transform);      // no rectangle of its own
    auto& icon = *uitest::Widget(holder, "Icon", {}, {40, 40}).GetComponent<engine::RectTransform>();
    // Anchor and pivot are both the top-right corner, so the icon hangs inside the panel's corner
    // at (660, 740) and reaches 40 units left and down.
    icon.anchorMin = icon.anchorMax = {1, 1};
    icon.pivot = {1, 1};
    EXPECT_EQ(icon.placement().CanvasRect(), (UiRect{{620, 700}, {660, 740}}));
    EXPECT_EQ(icon.size(), (Vec2{40, 40}));

    // Distances from the centre are halved: the corner at 660 is 200 away and moves to 560, and
    // 740 is 100 away and moves to 690.
    panel.transform.localScale = {0.5f, 0.5f, 1};  // about the panel's centre (460, 640)
    EXPECT_EQ(icon.placement().CanvasRect(), (UiRect{{540, 670}, {560, 690}}));
    EXPECT_EQ(icon.size(), (Vec2{40, 40}));  // laid out at its own size, then scaled
}

// The scale is the smaller of width / 720 and height / 1280, so the whole canvas stays visible,
// and the space left over is split evenly between two sides.
TEST_F(LayoutTest, TheCanvasFitsTheWindowWithBarsLeftOver) {
    engine::GameObject& canvas = uitest::CanvasObject(world(), "Screen");
    auto& corner = *uitest::Widget(canvas, "Corner", {}, {100, 100}).GetComponent<engine::RectTransform>();
    corner.anchorMin = corner.anchorMax = corner.pivot = {0, 1};  // the top-left 100 x 100
    struct Case {
        int width, height;
        UiRect expected;  // window pixels, y down
    };
    // In the square window the height decides: 1000 / 1280 = 0.78125. The canvas is then 562.5
    // wide, each bar is (1000 - 562.5) / 2 = 218.75, and the 100-unit corner measures 78.125.
    const Case cases[] = {
        {720, 1280, {{0, 0}, {100, 100}}},
        {540, 960, {{0, 0}, {75, 75}}},
        {1080, 1920, {{0, 0}, {150, 150}}},
        {1000, 1000, {{218.75f, 0}, {296.875f, 78.125f}}},  // a square window: bars left and right
        {720, 1600, {{0, 160}, {100, 260}}},                // a taller phone: bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The layout is passed in, so any window size can be tested without opening a window.
        EXPECT_EQ(corner.ScreenRect(engine::ScreenLayout(c.width, c.height)), c.expected);
    }
    EXPECT_EQ(corner.ScreenRect(), (UiRect{{0, 0}, {100, 100}}));  // the headless window
}

// Loads a popup with nested widgets and checks the fields that are worked out or linked, not just
// copied.
TEST_F(LayoutTest, WidgetsAreAuthoredInTemplates) {
    // The slider names its fill by a path from the template's root. The fill is authored with an
    // anchorMax of 1 and a fillAmount of 0.5, so the 0.25 checked further down can only come from
    // the slider.
    WriteContent("Prefabs/UI/Popup/UI_TestPopup.json", R"({
      "name": "UI_TestPopup",
      "components": [{"type": "Canvas", "sortingOrder": 20}],
      "children": [
        {"name": "Panel",
         "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0.5, 0],
            "anchoredPosition": [0, 10], "sizeDelta": [-40, 0]},
           {"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": true},
           {"type": "Image", "color": [0, 0, 0, 0.8], "imageType": "Simple"}
         ],
         "children": [
           {"name": "Gauge",
            "components": [{"type": "RectTransform", "sizeDelta": [300, 20]}, {"type": "Slider", "value": 0.25, "fillRect": "Panel/Gauge/Fill"}],
            "children": [{"name": "Fill",
                          "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                         {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5}]}]},
           {"name": "OkButton",
            "components": [
              {"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [240, 90]},
              {"type": "Image", "raycastTarget": true},
              {"type": "Button", "interactable": false, "pressedScale": 0.9, "pressedColor": [1, 0.5, 0.5, 1],
               "onClickTarget": "", "onClickMessage": "OnClickOk"}
            ],
            "children": [{"name": "Label",
                          "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                         {"type": "Text", "text": "<b>OK</b>", "fontSize": 40, "alignment": "MiddleCenter",
                                          "color": [1, 1, 1, 1], "richText": true, "raycastTarget": false}]}]}
         ]}
      ]
    })");
    const auto source = engine().content().LoadTemplate("Prefabs/UI/Popup/UI_TestPopup");
    ASSERT_TRUE(source);
    engine::GameObject* popup = engine::Instantiate(*source);
    ASSERT_NE(popup, nullptr);
    // The message after the check is evaluated only when it fails, and then the log has a first
    // entry to show.
    EXPECT_TRUE(log().captured().empty()) << log().captured().front();
    RunFrame();

    EXPECT_EQ(popup->GetComponent<engine::Canvas>()->sortingOrder, 20);
    const auto* panel = popup->transform.Find("Panel")->gameObject().GetComponent<engine::RectTransform>();
    // The panel spans the lower half of the canvas: 720 - 40 = 680 wide and 640 high. Its pivot is
    // the middle of the bottom edge, raised by 10, hence (20, 10) to (700, 650).
    EXPECT_EQ(panel->placement().CanvasRect(), (UiRect{{20, 10}, {700, 650}}));
    auto* button = popup->transform.Find("Panel/OkButton")->gameObject().GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable);
    // The template does not name a graphic; the button ends up with the image on its own object.
    EXPECT_EQ(button->targetGraphic.get(), button->GetComponent<engine::Image>());
    EXPECT_EQ(button->onClickTarget.get(), popup);
    const auto* fill = popup->transform.Find("Panel/Gauge/Fill")->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(fill->anchorMax.x, 0.25f);  // the slider's value
    EXPECT_EQ(popup->transform.Find("Panel/OkButton/Label")->gameObject().GetComponent<engine::Text>()->text,
              "<b>OK</b>");
}

// A wrong value costs neither the template nor the object: both still come back, and the mistake
// is reported once.
TEST_F(LayoutTest, AMistakeInAWidgetsFieldsNamesTheFileAndTheField) {
    WriteContent("Prefabs/UI/Bad.json", R"({"name": "Bad", "components": [{"type": "Canvas"},
        {"type": "Image", "imageType": "Filled", "fillMethod": "Sideways"}]})");
    const auto source = engine().content().LoadTemplate("Prefabs/UI/Bad");
    ASSERT_TRUE(source);
    EXPECT_NE(engine::Instantiate(*source), nullptr);
    // This one is an ASSERT because the checks below read the first entry of the log.
    ASSERT_EQ(log().captured().size(), 1u);
    EXPECT_TRUE(log().Contains("Bad.json")) << log().captured().front();
    EXPECT_TRUE(log().Contains("field 'fillMethod'")) << log().captured().front();
    EXPECT_TRUE(log().Contains("\"Sideways\" is not one of Horizontal, Vertical, Radial360"))
        << log().captured().front();
}

}  // namespace
