#pragma once

#include "engine/core/Weak.h"

#include <chrono>
#include <optional>
#include <string_view>

class UI_Popup;

namespace engine {
class GameObject;
}

// How the automatic player answers the popups of a run, as a person would: it looks at the
// popup on top, takes a moment, and presses one of its buttons. By default it declines the
// revive and buys the healing when it has the gold; the revive may instead be taken with an
// advert or with gems (declined all the same when the gems are short, or when no advert comes
// within kPatience).
class PopupAnswers {
public:
    enum class Revive { No, Ad, Gem };
    static constexpr int kThinkFrames = 30;     // a person's half second before pressing
    static constexpr int kRetryFrames = 60;     // between two presses for an advert still loading
    // How often it looks for an advert or a platform question over the run (a search of the whole
    // scene): every tenth of a second, as a person glances at the screen.
    static constexpr int kLookFrames = 6;
    // How long it waits for an advert, in real time (the adverts load on their own clock).
    static constexpr std::chrono::seconds kPatience{10};

    // The local advert provider's panel, when one is on the screen: `close` is its close button
    // once its countdown has run (a person waits for it, then closes the advert).
    struct AdvertOnScreen {
        bool shown = false;
        engine::GameObject* close = nullptr;
    };
    static AdvertOnScreen Advert();

    // "no", "ad" or "gem"; nothing for any other word.
    static std::optional<Revive> ReviveNamed(std::string_view word);

    explicit PopupAnswers(Revive revive = Revive::No) : m_revive(revive) {}

    // Once a frame: closes an advert that has run, or answers the popup on top, if there is one.
    void Update();
    // The result popup is up: the run is over.
    bool ResultShown() const;
    int revived() const { return m_revived; }
    int healed() const { return m_healed; }

private:
    // Closes an advert that has run, or declines a platform question; true while either is up.
    bool AnswerPlatform();
    void AnswerRevive();
    void AnswerHealing();
    enum class Pressed { None, Revive, Heal };
    void Press(std::string_view button, Pressed pressed);
    // Counts what the last press brought once its popup is gone.
    void Settle();

    Revive m_revive;
    int m_frames = 0;  // frames since the popup on top came up
    int m_framesToLook = 0;
    bool m_platformShown = false;  // an advert or a platform question was up when it last looked
    std::chrono::steady_clock::time_point m_shownAt;
    bool m_declined = false;  // the exit of the popup on top was pressed
    engine::Weak<UI_Popup> m_popup;
    Pressed m_pressed = Pressed::None;
    int m_revived = 0;
    int m_healed = 0;
};
