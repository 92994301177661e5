// Presses through the event system: only the topmost widget under a pointer takes one, a
// click is a down and an up on the same widget, each finger is followed on its own, and
// widgets that are off or covered take nothing.

#include "tests/engine/ui/UiTest.h"

#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <vector>

namespace {

using uitest::Pressable;
using uitest::ScreenPoint;

// Sends pointers at small screens of overlapping widgets and checks who takes them. Pointers go
// either straight to the event system, which answers with the object concerned or null, or through
// the input queue, which is worked off by RunFrame. The pressable widgets write what they receive
// into the fixture's record, and Presses picks the down, up and click entries out of it in order.
// That record keeps growing through a test, so ClearRecorded has to come before any step that is
// judged on its own.
class EventSystemTest : public EngineTest {
protected:
    engine::EventSystem& events() { return engine().eventSystem(); }
    std::vector<std::string> Presses() { return Recorded({"PointerDown", "PointerUp", "PointerClick"}); }
};

// The popup's order of 20 puts it over the HUD's 0. A graphic without a handler still stops a
// press, so the HUD button gets nothing through the backdrop.
TEST_F(EventSystemTest, APopupCanvasAboveTakesThePressesOverWhatLiesBeneath) {
    engine::GameObject& hud = uitest::CanvasObject(world(), "Hud", 0);
    Pressable(hud, "JumpButton", {0, -300});
    engine::GameObject& popup = uitest::CanvasObject(world(), "Popup", 20);
    uitest::Backdrop(popup, "Dim").color = {0, 0, 0, 0.5f};
    engine::GameObject& exit = Pressable(popup, "ExitButton", {0, 0}).gameObject();

    EXPECT_EQ(events().Click("JumpButton"), nullptr);  // the dim backdrop covers it and has no handler
    EXPECT_EQ(events().Click("ExitButton"), &exit);
    EXPECT_EQ(Presses(),
              (std::vector<std::string>{"ExitButton.PointerDown", "ExitButton.PointerUp", "ExitButton.PointerClick"}));

    // An order set at run time counts at the next press: now the HUD is on top.
    popup.GetComponent<engine::Canvas>()->sortingOrder = -1;
    // Drops the three entries of the exit button, so the count below belongs to this click alone.
    ClearRecorded();
    events().Click("JumpButton");
    EXPECT_EQ(Presses().size(), 3u);
    // Back on top first, so that the next click reaches the HUD because the popup is inactive and
    // not because of its order.
    popup.GetComponent<engine::Canvas>()->sortingOrder = 20;
    popup.SetActive(false);  // the popup closed
    // Without this the click recorded a moment ago would satisfy the check below by itself.
    ClearRecorded();
    events().Click("JumpButton");
    EXPECT_EQ(Presses().back(), "JumpButton.PointerClick");
}

TEST_F(EventSystemTest, APopupClosedByAClickNoLongerCoversTheNextPressOfTheFrame) {
    engine::GameObject& hud = uitest::CanvasObject(world(), "Hud", 0);
    engine::GameObject& settings = Pressable(hud, "SettingButton", {0, 0}).gameObject();
    engine::GameObject& popup = uitest::CanvasObject(world(), "Popup", 20);
    // A plain Button does not write to the record, so Presses lists only what reaches the button
    // beneath.
    engine::Button& exit = uitest::Widget(popup, "ExitButton", {0, 0}, {100, 100}).AddComponent<engine::Button>();
    exit.gameObject().AddComponent<engine::Image>();
    // The listener destroys the canvas that holds the very button being clicked.
    exit.onClick.Add(exit, [&] { world().Destroy(popup); });
    RunFrame();
    engine::Input& input = engine().input();
    using Phase = engine::PointerInput::Phase;
    // All four events wait for the same frame at the same point. The first pair clicks the exit
    // button and closes the popup; the second pair must already find the button beneath, or the
    // record would stay empty.
    for (Phase phase : {Phase::Down, Phase::Up, Phase::Down, Phase::Up}) input.Pointer(phase, 0, ScreenPoint({0, 0}));
    // Taken before the frame that destroys the popup; the plain reference must not be used after
    // it, while the weak one turns false.
    const engine::Weak<engine::GameObject> open = &popup;
    RunFrame();
    EXPECT_FALSE(open);
    EXPECT_EQ(Presses(), (std::vector<std::string>{"SettingButton.PointerDown", "SettingButton.PointerUp",
                                                   "SettingButton.PointerClick"}));
    EXPECT_EQ(events().Click(settings), &settings);
}

// Each press uses a pointer id of its own, because none of them is released. The label covers x 30
// to 70 of the screen, so the press at 10 meets the later button itself and the one at 50 meets
// its label.
TEST_F(EventSystemTest, WithinACanvasTheLaterSiblingCoversTheEarlierAndALabelPassesItsPressToTheButton) {
    engine::GameObject& screen = uitest::CanvasObject(world(), "Screen");
    Pressable(screen, "Under", {0, 0});
    uitest::PressLog& over = Pressable(screen, "Over", {50, 0});
    uitest::Widget(over.gameObject(), "Label", {0, 0}, {40, 40}).AddComponent<engine::Image>();

    EXPECT_EQ(events().PointerDown(1, ScreenPoint({-40, 0})), world().Find("Under"));
    EXPECT_EQ(events().PointerDown(2, ScreenPoint({10, 0})), &over.gameObject());  // both under: the later wins
    EXPECT_EQ(events().PointerDown(3, ScreenPoint({50, 0})), &over.gameObject());  // the label has no handler
    EXPECT_EQ(events().PointerDown(4, ScreenPoint({300, 300})), nullptr);
}

// PointerUp returns the clicked object, or null when the release makes no click. The widget where
// the press began still hears the up when the pointer has left it, and the widget under the
// release hears nothing.
TEST_F(EventSystemTest, AClickIsADownAndAnUpOnTheSameWidget) {
    engine::GameObject& screen = uitest::CanvasObject(world(), "Screen");
    uitest::PressLog& a = Pressable(screen, "A", {-200, 0});
    Pressable(screen, "B", {200, 0});

    events().PointerDown(engine::PointerInput::kMouse, ScreenPoint({-200, 0}));
    EXPECT_TRUE(events().IsHeld(a.gameObject()));
    events().PointerMove(engine::PointerInput::kMouse, ScreenPoint({200, 0}));
    EXPECT_FALSE(events().IsHeld(a.gameObject()));  // dragged off: it no longer looks pressed
    EXPECT_EQ(events().PointerUp(engine::PointerInput::kMouse, ScreenPoint({200, 0})), nullptr);
    EXPECT_EQ(Presses(), (std::vector<std::string>{"A.PointerDown", "A.PointerUp"}));

    ClearRecorded();
    events().PointerDown(engine::PointerInput::kMouse, ScreenPoint({-200, 0}));
    events().PointerMove(engine::PointerInput::kMouse, ScreenPoint({200, 0}));
    // Coming back restores the click: the release is 10 units off the centre of A but still on it.
    // Leaving and returning adds no entries to the record.
    events().PointerMove(engine::PointerInput::kMouse, ScreenPoint({-190, 10}));  // back again
    EXPECT_EQ(events().PointerUp(engine::PointerInput::kMouse, ScreenPoint({-190, 10})), &a.gameObject());
    EXPECT_EQ(Presses(), (std::vector<std::string>{"A.PointerDown", "A.PointerUp", "A.PointerClick"}));
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
    engine::GameObject& hud = uitest::CanvasObject(world(), "Hud");
    engine::GameObject& jump = Pressable(hud, "Jump", {200, -400}).gameObject();
    engine::GameObject& attack = Pressable(hud, "Attack", {-200, -400}).gameObject();
    engine::Input& input = engine().input();
    using Phase = engine::PointerInput::Phase;

    // The id ties a later event to its press, so the up of 9 must end the attack button's press
    // and leave that of 7 alone.
    input.Pointer(Phase::Down, 7, ScreenPoint({200, -400}));
    input.Pointer(Phase::Down, 9, ScreenPoint({-200, -400}));
    RunFrame();
    EXPECT_TRUE(events().IsHeld(jump));
    EXPECT_TRUE(events().IsHeld(attack));
    input.Pointer(Phase::Up, 9, ScreenPoint({-200, -400}));
    RunFrame();
    EXPECT_TRUE(events().IsHeld(jump));
    EXPECT_FALSE(events().IsHeld(attack));
    // Were the events kept, this idle frame would repeat the up of 9 and the list at the end would
    // hold extra entries.
    RunFrame();  // the events of a frame are gone after it
    input.Pointer(Phase::Up, 7, ScreenPoint({200, -400}));
    RunFrame();
    EXPECT_EQ(Presses(), (std::vector<std::string>{"Jump.PointerDown", "Attack.PointerDown", "Attack.PointerUp",
                                                   "Attack.PointerClick", "Jump.PointerUp", "Jump.PointerClick"}));
}

// Two outcomes are told apart. In the first three cases the widget still covers the spot, so
// nobody is pressed; in the last three it no longer counts and the press falls through to the
// button beneath.
TEST_F(EventSystemTest, WidgetsThatAreOffTakeNoPresses) {
    struct Case {
        const char* what;
        // Gets the panel as well as the widget, since a canvas group acts on the widget from its
        // parent.
        std::function<void(engine::GameObject& widget, engine::GameObject& panel)> turnOff;
        std::vector<std::string> presses;  // of the widget, then of the one beneath
    };
    const std::vector<Case> cases = {
        {"not interactable: covers, takes nothing",
         [](engine::GameObject& w, engine::GameObject&) { w.GetComponent<uitest::PressLog>()->interactable = false; },
         {}},
        {"handler disabled: its graphic still covers",
         [](engine::GameObject& w, engine::GameObject&) { w.GetComponent<uitest::PressLog>()->SetEnabled(false); },
         {}},
        {"group not interactable",
         [](engine::GameObject&, engine::GameObject& p) { p.AddComponent<engine::CanvasGroup>().interactable = false; },
         {}},
        {"inactive: the one beneath takes it",
         [](engine::GameObject& w, engine::GameObject&) { w.SetActive(false); },
         {"Beneath.PointerDown", "Beneath.PointerUp", "Beneath.PointerClick"}},
        {"group lets presses through",
         [](engine::GameObject&, engine::GameObject& p) {
             p.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
         },
         {"Beneath.PointerDown", "Beneath.PointerUp", "Beneath.PointerClick"}},
        {"graphic not a raycast target",
         [](engine::GameObject& w, engine::GameObject&) { w.GetComponent<engine::Image>()->raycastTarget = false; },
         {"Beneath.PointerDown", "Beneath.PointerUp", "Beneath.PointerClick"}},
    };
    // Each case builds a fresh screen, so what one case turns off cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& screen = uitest::CanvasObject(world(), "Screen");
        Pressable(screen, "Beneath", {0, 0});
        engine::GameObject& panel = uitest::Widget(screen, "Panel", {0, 0}, {300, 300});
        engine::GameObject& widget = Pressable(panel, "Widget", {0, 0}).gameObject();
        c.turnOff(widget, panel);
        ClearRecorded();
        // The click goes to the widget's place, not to the widget itself: whatever is topmost
        // there takes it, which is how the button beneath can answer.
        events().Click(widget);
        EXPECT_EQ(Presses(), c.presses);
        // The old screen must be gone before the next case, or its widgets would lie at the same
        // spot; the frame lets the destruction finish.
        world().Destroy(screen);
        RunFrame();
    }
}

}  // namespace
