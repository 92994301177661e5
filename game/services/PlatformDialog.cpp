/*
 * Asks the player a question with one or two buttons and gives the answer to a callback. Ask
 * either posts an answer to the dispatcher and returns null, or instantiates the template and lets
 * Fill bind the widgets and store the callback. Buttons, keys and destruction all end in Choose,
 * where the stored callback doubles as the mark that the question is still open. The static count
 * behind IsShown rises in Fill and falls in OnDestroy.
 */
#include "game/services/PlatformDialog.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/ServiceSettings.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"
#include "game/ui/BackKey.h"

#include <utility>

namespace {
constexpr const char* kTemplate = "UI/Platform/PlatformDialog";
}  // namespace

PlatformDialog* PlatformDialog::Ask(const Question& question, Answer answered) {
    if (engine::ServiceSettings::Get().answerAtOnce()) {
        // Only the bool is copied from the question, since the caller's object may be gone when
        // the post runs.
        engine::MainThreadDispatcher::Get().Post(
            [answered = std::move(answered), accepted = question.acceptByDefault] { answered(accepted); });
        return nullptr;
    }
    engine::GameObject* object = Managers::Resource().Instantiate(kTemplate);
    PlatformDialog* dialog = object ? object->GetComponent<PlatformDialog>() : nullptr;
    if (!dialog) {
        // Without its template nobody can be asked: the question is declined.
        if (object) object->world().Destroy(*object);
        // Posted, not called, so that the caller has its null before the answer arrives, as in the
        // case above.
        engine::MainThreadDispatcher::Get().Post([answered = std::move(answered)] { answered(false); });
        return nullptr;
    }
    dialog->Fill(question, std::move(answered));
    return dialog;
}

bool PlatformDialog::Init() {
    // When the base reports false, nothing is bound here, so the click handlers are not added
    // again.
    if (!UI_Base::Init()) return false;
    BindButton<Buttons>(true);
    BindText<Texts>(true);
    if (engine::Button* accept = GetButton(Buttons::AcceptButton))
        BindEvent(accept->gameObject(), *this, [this] { Choose(true); });
    if (engine::Button* decline = GetButton(Buttons::DeclineButton))
        BindEvent(decline->gameObject(), *this, [this] { Choose(false); });
    return true;
}

void PlatformDialog::Fill(const Question& question, Answer answered) {
    // Called here because the texts are written at once and GetText needs the bindings.
    Init();
    m_answered = std::move(answered);
    // Remembers that this dialog was counted, so OnDestroy lowers the count once, and not at all
    // for a dialog that was never filled.
    m_shown = true;
    ++s_shown;
    auto write = [this](Texts text, const std::string& value) {
        if (engine::Text* widget = GetText(text)) widget->text = value;
    };
    write(Texts::TitleText, question.title);
    write(Texts::BodyText, question.text);
    write(Texts::AcceptText, question.accept);
    write(Texts::DeclineText, question.decline);
    if (!question.decline.empty()) return;
    // A single button sits in the middle.
    if (engine::Button* decline = GetButton(Buttons::DeclineButton)) decline->gameObject().SetActive(false);
    if (engine::Button* accept = GetButton(Buttons::AcceptButton))
        if (auto* rect = accept->gameObject().GetComponent<engine::RectTransform>()) {
            // Anchors at 0.25 and 0.75 have their middle at 0.5, and the zero offset keeps the
            // button there.
            rect->anchorMin.x = 0.25f;
            rect->anchorMax.x = 0.75f;
            rect->anchoredPosition.x = 0;
        }
}

void PlatformDialog::Update() {
    using engine::Input;
    using engine::Key;
    // Accepting is tested first, so it wins when both keys go down in one frame.
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::PadSouth))
        Choose(true);
    else if (BackKeyDown())
        Choose(false);
}

void PlatformDialog::OnDestroy() {
    // Declines a question still open; after an answer the callback is already gone and this does
    // nothing.
    Choose(false);
    if (std::exchange(m_shown, false)) --s_shown;
}

void PlatformDialog::Choose(bool accepted) {
    if (!m_answered) return;
    // Taken out first: the answer may open another dialog or close this one.
    Answer answered = std::exchange(m_answered, nullptr);
    // The dialog is dismissed before the callback runs, and the callback is a local by then, so
    // nothing of the dialog is needed afterwards.
    gameObject().world().Destroy(gameObject());
    answered(accepted);
}
