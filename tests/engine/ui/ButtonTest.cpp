// Buttons: their listeners and template wiring run on a click, their look follows the press,
// and a button that is not interactable takes nothing.

#include "tests/engine/ui/UiTest.h"

#include "engine/content/ContentStore.h"
#include "engine/content/Instantiate.h"

#include <string>
#include <vector>

namespace {

using uitest::ScreenPoint;

// A screen that hears the clicks its template wires to it.
class ClickLog final : public engine::Component, public engine::ClickReceiver {
public:
    // Messages pile up in the order they arrive and are not cleared, so a later check lists the
    // earlier ones too.
    std::vector<std::string> heard;
    // The view is copied into a string, so the log does not depend on how long the sender's text
    // lives.
    void OnClickMessage(std::string_view message) override { heard.emplace_back(message); }
};

class ButtonTest : public EngineTest {
protected:
    // Builds a 200 x 100 button around its centre. The image is what the button tints, and its own
    // colour is not white, so a test can tell a tint from an overwritten colour.
    engine::Button& AddButton(std::string name, engine::Vec2 centre) {
        // The first button makes the canvas and later ones share it; a test that adds none can
        // bring its own screen.
        if (!m_canvas) m_canvas = &uitest::CanvasObject(world(), "Screen");
        engine::GameObject& object = uitest::Widget(*m_canvas, std::move(name), centre, {200, 100});
        object.AddComponent<engine::Image>().color = {0.2f, 0.4f, 1, 1};
        return object.AddComponent<engine::Button>();
    }
    engine::EventSystem& events() { return engine().eventSystem(); }

private:
    engine::GameObject* m_canvas = nullptr;
};

TEST_F(ButtonTest, AClickRunsItsListenersUnlessItIsNotInteractable) {
    engine::Button& play = AddButton("PlayButton", {0, 0});
    int clicks = 0;
    play.onClick.Add(play, [&] { ++clicks; });
    RunFrame();
    events().Click("PlayButton");
    EXPECT_EQ(clicks, 1);
    // The flag counts at the very next click, with no frame in between; Click then returns null
    // because nothing took the press.
    play.interactable = false;
    EXPECT_EQ(events().Click("PlayButton"), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ItLooksPressedWhileHeldOverItAndDisabledWhileNotInteractable) {
    engine::Button& jump = AddButton("JumpButton", {0, 0});
    jump.pressedScale = 0.9f;
    // A scale other than 1 shows that pressing multiplies the authored scale, 2 x 0.9 = 1.8,
    // rather than replacing it, and that z stays at 1.
    jump.gameObject().transform.localScale = {2, 2, 1};
    auto* image = jump.GetComponent<engine::Image>();
    RunFrame();

    events().PointerDown(3, ScreenPoint({0, 0}));
    RunFrame();
    EXPECT_EQ(image->tint, jump.pressedColor);
    EXPECT_EQ(jump.gameObject().transform.localScale, (engine::Vec3{1.8f, 1.8f, 1}));
    EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 1, 1}));  // its own colour is left alone
    // Scaled by 2 the button reaches 100 units up from its centre, so 400 is well off it. The
    // pointer is still down, yet both tint and scale must return.
    events().PointerMove(3, ScreenPoint({0, 400}));
    RunFrame();
    EXPECT_EQ(image->tint, engine::Color{});
    EXPECT_EQ(jump.gameObject().transform.localScale, (engine::Vec3{2, 2, 1}));
    // Ends the press of pointer 3, so the disabled look is checked with no finger down.
    events().PointerUp(3, ScreenPoint({0, 400}));

    jump.interactable = false;
    RunFrame();
    EXPECT_EQ(image->tint, jump.disabledColor);
}

TEST_F(ButtonTest, ATemplateWiresAClickOrAPressToItsScreenByName) {
    // The template names this component as a string, so the type is registered before anything is
    // instantiated from it.
    engine().registry().Register<ClickLog>("ClickLog");
    WriteContent("Prefabs/UI/Scene/UI_TestScene.json", R"({
      "name": "UI_TestScene",
      "components": [{"type": "Canvas"}, {"type": "ClickLog"}],
      "children": [
        {"name": "JumpButton", "components": [
          {"type": "RectTransform", "anchoredPosition": [200, -400], "sizeDelta": [200, 200]},
          {"type": "Image"},
          {"type": "Button", "onClickTarget": "", "onClickMessage": "OnClickJumpButton"}]},
        {"name": "AttackButton", "components": [
          {"type": "RectTransform", "anchoredPosition": [-200, -400], "sizeDelta": [200, 200]},
          {"type": "Image"},
          {"type": "Button", "onClickTarget": "", "onPointerDownMessage": "OnClickAttackButton"}]}
      ]})");
    const auto source = engine().content().LoadTemplate("Prefabs/UI/Scene/UI_TestScene");
    ASSERT_TRUE(source);
    engine::GameObject* screen = engine::Instantiate(*source);
    ASSERT_NE(screen, nullptr);
    RunFrame();
    // Down and up are queued for one frame. The release is 10 units off in x and y, still inside
    // the 200 x 200 button, so it counts as a click.
    engine().input().Pointer(engine::PointerInput::Phase::Down, 0, ScreenPoint({200, -400}));
    engine().input().Pointer(engine::PointerInput::Phase::Up, 0, ScreenPoint({210, -390}));
    RunFrame();
    EXPECT_EQ(screen->GetComponent<ClickLog>()->heard, std::vector<std::string>{"OnClickJumpButton"});

    // A message for the pointer going down goes as the finger lands, and a slide off the
    // button before the release keeps it.
    engine().input().Pointer(engine::PointerInput::Phase::Down, 1, ScreenPoint({-200, -400}));
    RunFrame();
    EXPECT_EQ(screen->GetComponent<ClickLog>()->heard,
              (std::vector<std::string>{"OnClickJumpButton", "OnClickAttackButton"}));
    // The centre of the screen lies outside both buttons, so this release clicks nothing and the
    // count stays at 2.
    engine().input().Pointer(engine::PointerInput::Phase::Move, 1, ScreenPoint({0, 0}));
    engine().input().Pointer(engine::PointerInput::Phase::Up, 1, ScreenPoint({0, 0}));
    RunFrame();
    EXPECT_EQ(screen->GetComponent<ClickLog>()->heard.size(), 2u);
}

}  // namespace
