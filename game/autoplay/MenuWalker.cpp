/*
 * Picks the widget to click on the title and lobby screens from what is showing at that moment,
 * with no record of which step comes next. Next paces the clicks; Choose goes through the
 * candidates in a fixed order and the first that applies wins, so a click without effect is chosen
 * again later.
 */
#include "game/autoplay/MenuWalker.h"

#include "engine/core/GameObject.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/meta/UI_HeroInfoPopup.h"
#include "game/ui/meta/UI_LobbyScene.h"
#include "game/ui/meta/UI_TitleScene.h"

namespace {

template <class Screen>
Screen* Shown() {
    return dynamic_cast<Screen*>(Managers::UI().SceneUI());
}

// Null for a hidden button too; Next then starts no wait and chooses again on the following frame.
engine::GameObject* Widget(const UI_LobbyScene& lobby, UI_LobbyScene::Buttons button) {
    engine::Button* widget = lobby.GetButton(button);
    return widget && widget->gameObject().activeInHierarchy() ? &widget->gameObject() : nullptr;
}

}  // namespace

bool MenuWalker::InLobby() { return Shown<UI_LobbyScene>() != nullptr; }

bool MenuWalker::InMenus() { return InLobby() || Shown<UI_TitleScene>() != nullptr; }

engine::GameObject* MenuWalker::Next() {
    // A click on call 1 makes calls 2 to 16 return null, so the next choice falls on call 17.
    if (m_wait > 0) {
        --m_wait;
        return nullptr;
    }
    engine::GameObject* widget = Choose();
    if (widget) m_wait = kFramesBetweenClicks;
    return widget;
}

engine::GameObject* MenuWalker::Choose() {
    if (UI_TitleScene* title = Shown<UI_TitleScene>()) {
        // The whole title is the place to tap, once it may be left.
        return title->_isLoaded ? &title->gameObject() : nullptr;
    }
    const UI_LobbyScene* lobby = Shown<UI_LobbyScene>();
    if (!lobby || !lobby->gameObject().activeInHierarchy()) return nullptr;
    // The tutorial's reward is taken first; taking it opens the hero tab.
    const engine::GameObject* reward = lobby->GetObject(UI_LobbyScene::Objects::TutorialClearPopup);
    if (reward && reward->activeInHierarchy()) return Widget(*lobby, UI_LobbyScene::Buttons::TutorialOKButton);
    if (m_spender)
        if (engine::GameObject* spend = m_spender->Next()) return spend;
    if (const UI_HeroInfoPopup* hero = Managers::UI().PeekPopupUI<UI_HeroInfoPopup>())
        if (engine::Button* back = hero->GetButton(UI_HeroInfoPopup::Buttons::BackButton)) return &back->gameObject();
    // One arrow per choice: going from episode 5 to 3 takes two left clicks, the shown number
    // being read afresh before each.
    const int shown = Managers::Game().CurrentEpisode();
    if (shown > m_episode) return Widget(*lobby, UI_LobbyScene::Buttons::LeftEpisodeButton);
    if (shown < m_episode) return Widget(*lobby, UI_LobbyScene::Buttons::RightEpisodeButton);
    // Reached only when the shown episode is the wanted one. Nothing here sets the outcome back to
    // Walking.
    if (lobby->IsEpisodeLocked()) {
        m_outcome = Outcome::Locked;
        return nullptr;
    }
    return Widget(*lobby, UI_LobbyScene::Buttons::PlayButton);
}
