#pragma once

#include "game/ui/UI_Base.h"

#include <functional>
#include <string>

// The small dialog a local platform provider shows in place of a vendor's own (a purchase to
// confirm, a review to give, consent to adverts): a title, a text and one or two buttons, on a
// canvas above everything else. It answers its callback exactly once: true for the accepting
// button (or Enter, or the pad's south button), false for the declining one, the back key, or
// the dialog going away unanswered (a scene change). Answering closes it.
class PlatformDialog final : public UI_Base {
public:
    struct Question {
        std::string title;
        std::string text;
        std::string accept;
        std::string decline;  // empty: a single button
        bool acceptByDefault = true;  // the answer when no person is asked (headless runs)
    };
    using Answer = std::function<void(bool accepted)>;

    // Shows the dialog. When the providers answer at once (headless runs) it shows nothing and
    // answers with the default at the start of the next frame. Null when nothing is shown.
    static PlatformDialog* Ask(const Question& question, Answer answered);

    // A dialog is waiting for its answer (it takes the keys the game would otherwise hear).
    static bool IsShown() { return s_shown > 0; }

    bool Init() override;
    void Update() override;
    void OnDestroy() override;

    // The dialog's answer, as its buttons give it; later calls do nothing.
    void Choose(bool accepted);

    // The template's widgets.
    UI_ENUM(Buttons, AcceptButton, DeclineButton);
    UI_ENUM(Texts, TitleText, BodyText, AcceptText, DeclineText);

private:
    void Fill(const Question& question, Answer answered);

    static inline int s_shown = 0;
    Answer m_answered;
    bool m_shown = false;  // counted in s_shown, until it goes (also in the frame it answers)
};
