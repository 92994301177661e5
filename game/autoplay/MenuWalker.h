#pragma once

#include "game/autoplay/ShopSpender.h"

#include <optional>

namespace engine {
class GameObject;
}

// The automatic player's way through the title and the lobby, as a person goes: a tap on the
// title once it may be left, then in the lobby the arrows to the episode to play and the play
// button, having first spent what it may when it spends between runs (see ShopSpender). Each
// frame it says which widget to click, if any; clicking it is the player's.
class MenuWalker {
public:
    enum class Outcome { Walking, Locked };

    MenuWalker(int episode, bool spends) : m_episode(episode) {
        if (spends) m_spender.emplace();
    }

    // The widget to click this frame (null: none), before the run.
    engine::GameObject* Next();
    // Locked: the lobby cannot start the episode (it is beyond the furthest reached).
    Outcome outcome() const { return m_outcome; }
    // Whether the lobby is on screen (the walk back from a run ends there).
    static bool InLobby();
    // Whether the title or the lobby is on screen.
    static bool InMenus();

private:
    engine::GameObject* Choose();

    static constexpr int kFramesBetweenClicks = 15;  // a click has its effect before the next

    int m_episode;
    std::optional<ShopSpender> m_spender;
    int m_wait = 0;
    Outcome m_outcome = Outcome::Walking;
};
