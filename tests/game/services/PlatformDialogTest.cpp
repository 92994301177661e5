/*
 * Checks that a dialog gives exactly one answer however it ends, and then closes. Ask() returns
 * the dialog at once, while its answer reaches the callback only in a later frame, so tests act on
 * the dialog, run frames and then read the collected answers. The last test builds its own engine
 * without a display of dialogs, where Ask() returns null and the default is the answer.
 */
#include "../GameTest.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/services/PlatformDialog.h"

#include <vector>

namespace {

class PlatformDialogTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("Showcase");
    }
    PlatformDialog* Ask(std::string decline = "Cancel") {
        return PlatformDialog::Ask({"Title", "Text", "Buy", std::move(decline)},
                                   [this](bool accepted) { answers.push_back(accepted); });
    }
    std::vector<bool> answers;
};

TEST_F(PlatformDialogTest, AnswersOnceAndCloses) {
    enum class Way { Key, Click, Destroyed };
    struct Case {
        const char* name;
        Way way;
        // Used only by the key cases, as the button is only by the click cases; Key::Count merely
        // fills the field elsewhere.
        engine::Key key;
        const char* button;
        bool accepted;
    };
    using engine::Key;
    const Case cases[] = {
        {"Return", Way::Key, Key::Return, "", true},
        {"pad south", Way::Key, Key::PadSouth, "", true},
        {"back key", Way::Key, Key::Escape, "", false},
        {"accept button", Way::Click, Key::Count, "AcceptButton", true},
        {"decline button", Way::Click, Key::Count, "DeclineButton", false},
        {"gone unanswered", Way::Destroyed, Key::Count, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        PlatformDialog* dialog = Ask();
        ASSERT_NE(dialog, nullptr);
        RunFrame();
        // An open dialog must not answer by itself, so a frame passes before the player acts.
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(PlatformDialog::IsShown());
        switch (c.way) {
            case Way::Key: engine().input().Press(c.key); break;
            // Click() returns null when it hits nothing, so a renamed or hidden button fails here
            // and not as a missing answer.
            case Way::Click: EXPECT_NE(engine().eventSystem().Click(c.button), nullptr); break;
            // A dialog that goes without a choice, as when its scene is left, still answers, and
            // the answer is no.
            case Way::Destroyed: world().Destroy(dialog->gameObject()); break;
        }
        RunFrames(3);
        // Return would accept an open dialog. After a decline, a second answer would show as an
        // extra true in the list.
        engine().input().Press(Key::Return);  // a later press is not a second answer
        RunFrames(2);
        EXPECT_EQ(answers, std::vector<bool>{c.accepted});
        EXPECT_EQ(CountNamed("PlatformDialog"), 0);
        EXPECT_FALSE(PlatformDialog::IsShown());
    }
}

TEST_F(PlatformDialogTest, ShowsItsTextsAndOneButtonWhenThereIsNoDecline) {
    PlatformDialog* dialog = Ask("");
    ASSERT_NE(dialog, nullptr);
    RunFrame();
    EXPECT_EQ(dialog->GetText(PlatformDialog::Texts::TitleText)->text, "Title");
    EXPECT_EQ(dialog->GetText(PlatformDialog::Texts::AcceptText)->text, "Buy");
    // The button itself must be switched off, while the accept button below must be visible
    // together with all its parents.
    EXPECT_FALSE(dialog->GetButton(PlatformDialog::Buttons::DeclineButton)->gameObject().activeSelf());
    EXPECT_TRUE(dialog->GetButton(PlatformDialog::Buttons::AcceptButton)->gameObject().activeInHierarchy());
}

}  // namespace

namespace {

// Headless runs ask nobody: the default answer comes at the next frame, and nothing is shown.
TEST(PlatformDialogAtOnceTest, AnswersWithTheDefaultAtTheNextFrame) {
    // Declared before the engine, so the directory is still there when the engine is destroyed.
    enginetest::TempDirectory data{"gatebound-data"};
    engine::EngineOptions options;
    options.contentRoot = GATEBOUND_CONTENT_DIR;
    options.dataDirectory = data.path();
    options.terminalLog = false;
    options.servicesAnswerAtOnce = true;
    engine::Engine headless(std::move(options));
    RegisterGameTypes(headless);
    // Both defaults are tried, so a fixed answer could not pass.
    for (bool byDefault : {true, false}) {
        std::vector<bool> answers;
        EXPECT_EQ(PlatformDialog::Ask({"Title", "Text", "Buy", "Cancel", byDefault},
                                      [&answers](bool accepted) { answers.push_back(accepted); }),
                  nullptr);
        // Still empty here: even without a dialog, the callback does not run inside Ask().
        EXPECT_TRUE(answers.empty());
        headless.RunFrame(1.0 / 60.0);
        EXPECT_EQ(answers, std::vector<bool>{byDefault});
    }
}

}  // namespace
