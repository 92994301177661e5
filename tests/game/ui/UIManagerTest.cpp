/*
 * Opens screens and popups through the UI manager and checks the sorting orders they get, how
 * closing and lookup treat the popup stack, and how a screen binds its named elements. The fixture
 * writes the templates and starts an empty scene. Orders are read only after a frame has run,
 * because a popup takes its order when it initialises, not when it is shown. Popups count up from
 * 20, above a scene screen's 0.
 */
#include "../GameTest.h"

#include "engine/ui/Canvas.h"
#include "game/core/Log.h"
#include "game/ui/UIManager.h"

namespace {

// Not final, so that DerivedPopup can show where a lookup wants the exact kind and where a derived
// one will do.
class PlainPopup : public UI_Popup {};
class OtherPopup final : public UI_Popup {};
class DerivedPopup final : public PlainPopup {};

class FixtureScreen final : public UI_Scene {
public:
    // One member for each outcome of binding: a name that occurs twice, an inactive element, a
    // name the template lacks and the root's own name.
    UI_ENUM(Parts, Title, Hidden, Missing, UI_Fixture);
};
using Parts = FixtureScreen::Parts;

// Screens and popups written as fixture templates, opened through the UI manager.
class UIManagerTest : public GameFixtureTest {
protected:
    void SetUp() override {
        GameFixtureTest::SetUp();
        WriteScene("Empty", "TitleScene", 1);
        // The files carry the class names, since ShowPopupUI is called below without a name.
        for (const char* popup : {"PlainPopup", "OtherPopup", "DerivedPopup"})
            WriteContent(std::string("Prefabs/UI/Popup/") + popup + ".json",
                         std::string(R"({"name": ")") + popup + R"(", "position": [3, 4]})");
        WriteContent("Prefabs/UI/Scene/UI_Fixture.json", R"({"name": "UI_Fixture", "children": [
            {"name": "Panel", "children": [{"name": "Title"}, {"name": "Title"}]},
            {"name": "Hidden", "active": false}]})");
        StartIn("Empty");
    }
    UIManager& ui() { return Managers::UI(); }
    // The templates list no Canvas, so call this only once the screen has initialised and has one.
    static int Order(const engine::Component& screen) { return screen.GetComponent<engine::Canvas>()->sortingOrder; }
};

TEST_F(UIManagerTest, PopupsTakeOrdersFromTwentyAsTheyInitialiseAndGiveThemBack) {
    PlainPopup* first = ui().ShowPopupUI<PlainPopup>();
    OtherPopup* second = ui().ShowPopupUI<OtherPopup>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->transform().parent(), &ui().Root().transform);
    EXPECT_EQ(first->transform().localPosition.x, 3);  // where its template stands
    RunFrame();
    EXPECT_EQ(Order(*first), 20);
    EXPECT_EQ(Order(*second), 21);
    EXPECT_EQ(ui().PopupStackCount(), 2);

    // Only the top popup can be closed by pointer; for another one the call logs an error and
    // leaves the stack as it was.
    ui().ClosePopupUI(first);  // not on top
    EXPECT_TRUE(log().Contains(Log::Format("Close Popup Failed!", Log::ColorType::Red)));
    EXPECT_EQ(ui().PopupStackCount(), 2);

    // This frees order 21, which the next popup takes again while the first keeps 20.
    ui().ClosePopupUI(second);
    RunFrame();
    EXPECT_EQ(CountNamed("OtherPopup"), 0);
    DerivedPopup* third = ui().ShowPopupUI<DerivedPopup>();
    RunFrame();
    EXPECT_EQ(Order(*third), 21);

    // Exact kind for FindPopup, any derived kind for PeekPopupUI.
    EXPECT_EQ(ui().FindPopup<PlainPopup>(), first);
    // The top popup is a DerivedPopup, which is also a PlainPopup, so it is returned; it is no
    // OtherPopup, so the next call gives null.
    EXPECT_EQ(ui().PeekPopupUI<PlainPopup>(), third);
    EXPECT_EQ(ui().PeekPopupUI<OtherPopup>(), nullptr);

    ui().CloseAllPopupUI();
    EXPECT_EQ(ui().PopupStackCount(), 0);
    EXPECT_EQ(ui().nextOrder(), 20);
}

TEST_F(UIManagerTest, APopupGoneWithItsSceneCountsAsClosed) {
    ui().ShowPopupUI<PlainPopup>();
    RunFrame();
    // Starting the scene again destroys the popup without a call to close it; the manager must
    // drop it from the stack and begin at 20 again.
    StartIn("Empty");
    RunFrame();
    EXPECT_EQ(ui().PopupStackCount(), 0);
    EXPECT_EQ(ui().PeekPopupUI<PlainPopup>(), nullptr);
    PlainPopup* again = ui().ShowPopupUI<PlainPopup>();
    RunFrame();
    EXPECT_EQ(Order(*again), 20);
}

TEST_F(UIManagerTest, NoTwoOpenPopupsShareAnOrderWhicheverWayAPopupWent) {
    struct GoneCase {
        const char* name;
        bool afterItsFirstFrame;
        bool belowTheOther;
        bool throughTheManager;  // else destroyed by other means
        // In the last case the doomed popup has 20 and the kept one 21. The next must get 22:
        // counting the open popups would give 21 a second time.
        int orders[3];           // of the popup kept and of the next two opened
    };
    const GoneCase cases[] = {
        {"closed before its first frame", false, false, true, {20, 21, 22}},
        {"destroyed before its first frame", false, false, false, {20, 21, 22}},
        {"closed on top after its first frame", true, false, true, {20, 21, 22}},
        {"destroyed below the other", true, true, false, {21, 22, 23}},
    };
    for (const GoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        UI_Popup* doomed = nullptr;
        UI_Popup* kept = nullptr;
        if (c.belowTheOther) {
            doomed = ui().ShowPopupUI<PlainPopup>();
            RunFrame();
            kept = ui().ShowPopupUI<OtherPopup>();
        } else {
            kept = ui().ShowPopupUI<PlainPopup>();
            // The kept popup initialises here and takes 20, while the doomed one has no order
            // until the optional frame below.
            RunFrame();
            doomed = ui().ShowPopupUI<OtherPopup>();
        }
        if (c.afterItsFirstFrame) RunFrame();
        if (c.throughTheManager)
            ui().ClosePopupUI(doomed);
        else
            world().Destroy(doomed->gameObject());
        RunFrame();
        UI_Popup* next[] = {ui().ShowPopupUI<PlainPopup>(), ui().ShowPopupUI<OtherPopup>()};
        RunFrame();
        EXPECT_EQ(Order(*kept), c.orders[0]);
        EXPECT_EQ(Order(*next[0]), c.orders[1]);
        EXPECT_EQ(Order(*next[1]), c.orders[2]);
        // Brings the next order back to 20, so that each case starts from the same state.
        ui().CloseAllPopupUI();
        RunFrame();
        EXPECT_EQ(ui().nextOrder(), 20);
    }
}

TEST_F(UIManagerTest, BindingFindsTheFirstElementOfEachNameAndReportsTheMissing) {
    FixtureScreen* screen = ui().ShowSceneUI<FixtureScreen>("UI_Fixture");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ui().SceneUI(), screen);
    screen->BindObject<Parts>(/*includeInactive*/ false);
    const engine::GameObject* title = screen->GetObject(Parts::Title);
    ASSERT_NE(title, nullptr);
    // Both titles are children of Panel; the first in child order wins.
    EXPECT_EQ(title, &screen->transform().Find("Panel")->GetChild(0)->gameObject());
    EXPECT_EQ(screen->GetObject(Parts::Hidden), nullptr);  // inactive, not looked at
    EXPECT_EQ(screen->GetObject(Parts::UI_Fixture), &screen->gameObject());  // the screen itself
    EXPECT_EQ(screen->GetObject(Parts::Missing), nullptr);
    EXPECT_TRUE(log().Contains(Log::Format("Failed to bind(Hidden)", Log::ColorType::Red)));
    EXPECT_TRUE(log().Contains(Log::Format("Failed to bind(Missing)", Log::ColorType::Red)));
    EXPECT_FALSE(log().Contains(Log::Format("Failed to bind(Title)", Log::ColorType::Red)));

    // A second screen from the same template, this time searched with inactive elements included,
    // so Hidden is found.
    FixtureScreen* other = ui().ShowSceneUI<FixtureScreen>("UI_Fixture");
    other->BindObject<Parts>(/*includeInactive*/ true);
    EXPECT_NE(other->GetObject(Parts::Hidden), nullptr);
    RunFrame();
    EXPECT_EQ(Order(*other), 0);
}

}  // namespace
