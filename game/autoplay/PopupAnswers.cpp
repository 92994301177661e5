/*
 * Clicks through adverts, platform questions and the revive and healing popups, driven by one
 * Update a frame. Each Update first settles the previous press, then heeds any advert or question,
 * which holds back the popups, and only then times and answers the popup on top. A press is noted
 * when made but counted in a later Update, once its popup has gone.
 */
#include "game/autoplay/PopupAnswers.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Managers.h"
#include "game/data/Database.h"
#include "game/progress/GameManager.h"
#include "game/services/LocalAdsPanels.h"
#include "game/services/PlatformDialog.h"
#include "game/ui/UIManager.h"
#include "game/ui/UI_GameResultPopup.h"
#include "game/ui/UI_HealingPopup.h"
#include "game/ui/UI_RevivePopup.h"

#include <utility>

std::optional<PopupAnswers::Revive> PopupAnswers::ReviveNamed(std::string_view word) {
    if (word == "no") return Revive::No;
    if (word == "ad") return Revive::Ad;
    if (word == "gem") return Revive::Gem;
    return std::nullopt;
}

PopupAnswers::AdvertOnScreen PopupAnswers::Advert() {
    const auto* advert = engine::Engine::Current().world().FindObjectOfType<AdvertPanel>();
    if (!advert) return {};
    const engine::Transform* close = advert->transform().Find("CloseButton");
    // Until the countdown has run, the advert is reported as shown but with no close button, so
    // the caller just waits.
    return {true, advert->seconds <= 0 && close ? &close->gameObject() : nullptr};
}

bool PopupAnswers::ResultShown() const { return Managers::UI().FindPopup<UI_GameResultPopup>() != nullptr; }

void PopupAnswers::Update() {
    Settle();
    // The first call looks and sets 5, so the next look is on call 7. In between the last result
    // stands, and while it is true the popup's frame count stands still.
    if (m_framesToLook-- == 0) {
        m_framesToLook = kLookFrames - 1;
        m_platformShown = AnswerPlatform();
    }
    if (m_platformShown) return;
    UI_Popup* top = Managers::UI().TopPopup();
    if (top != m_popup.get()) {
        m_popup = top;
        m_frames = 0;
        m_shownAt = std::chrono::steady_clock::now();
        m_declined = false;
    }
    if (!top || ++m_frames < kThinkFrames) return;
    if (dynamic_cast<const UI_RevivePopup*>(top))
        AnswerRevive();
    else if (dynamic_cast<const UI_HealingPopup*>(top))
        AnswerHealing();
}

bool PopupAnswers::AnswerPlatform() {
    // Headless, the adverts answer at once; in a window the advert stands over the run until it
    // is closed.
    if (const AdvertOnScreen advert = Advert(); advert.shown) {
        if (advert.close) engine::Engine::Current().eventSystem().Click(*advert.close);
        return true;
    }
    // A question of the platform's (the advert consent on a first start) is declined, as a
    // careful person would.
    if (const auto* dialog = engine::Engine::Current().world().FindObjectOfType<PlatformDialog>()) {
        if (const engine::Button* decline = dialog->GetButton(PlatformDialog::Buttons::DeclineButton))
            engine::Engine::Current().eventSystem().Click(decline->gameObject());
        return true;
    }
    return false;
}

void PopupAnswers::AnswerRevive() {
    // 0 on the 30th frame, the first that answers; advert presses go out at 0, 60, 120 and so on
    // while the patience lasts.
    const int waited = m_frames - kThinkFrames;
    const bool gems = Managers::Game().Gem() >= Database::Instance()->GameData.RequiredReviveGem;
    // With enough gems the return keeps the exit from being pressed; with too few, control falls
    // through to it.
    if (m_revive == Revive::Gem && gems) {
        if (waited == 0) Press("GemButton", Pressed::Revive);
        return;
    }
    if (m_revive == Revive::Ad && std::chrono::steady_clock::now() - m_shownAt < kPatience) {
        // The advert may still be loading: a person taps again a moment later.
        if (waited % kRetryFrames == 0) Press("WatchADButton", Pressed::Revive);
        return;
    }
    if (!std::exchange(m_declined, true)) Press("ExitButton", Pressed::None);
}

void PopupAnswers::AnswerHealing() {
    // Tested for equality so that each popup gets a single press.
    if (m_frames != kThinkFrames) return;
    if (Managers::Game().Gold() >= Database::Instance()->GameData.RequiredRecoveryGold)
        Press("GoldButton", Pressed::Heal);
    else
        Press("ExitButton", Pressed::None);
}

void PopupAnswers::Press(std::string_view button, Pressed pressed) {
    // An exit passes None, which also drops an earlier press not yet counted.
    m_pressed = pressed;
    engine::Engine::Current().eventSystem().Click(button);
}

void PopupAnswers::Settle() {
    if (m_pressed == Pressed::None) return;
    const bool open = m_pressed == Pressed::Revive ? Managers::UI().FindPopup<UI_RevivePopup>() != nullptr
                                                   : Managers::UI().FindPopup<UI_HealingPopup>() != nullptr;
    if (open) return;
    // A healing counts once its popup is gone; a revive needs the game's flag set as well.
    if (m_pressed == Pressed::Heal) m_healed += 1;
    else if (Managers::Game().IsRevive) m_revived += 1;
    m_pressed = Pressed::None;
}
