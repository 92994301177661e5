/*
 * Passes a raised event on to the listeners that are enabled at that moment.
 */
#include "game/core/GameEvent.h"

#include <algorithm>

void GameEvent::Raise() {
    // A response may register or unregister listeners: walk by index and re-check the bounds.
    for (std::size_t i = listeners.size(); i-- > 0;) {
        // With three listeners, if the one at index 2 unregisters two, the size drops to 1: index
        // 1 is skipped and index 0 still runs.
        if (i >= listeners.size()) continue;
        if (GameEventListener* listener = listeners[i].get()) listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(GameEventListener& listener) {
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end()) listeners.emplace_back(&listener);
}

void GameEvent::UnregisterListener(GameEventListener& listener) {
    // Also sweeps out entries whose listener is already gone.
    std::erase_if(listeners, [&](const auto& l) { return !l || l.get() == &listener; });
}

void GameEventListener::OnEnable() {
    if (EventSO) EventSO->RegisterListener(*this);
}

// EventSO must not be swapped while enabled, since only the event held now is unregistered from.
void GameEventListener::OnDisable() {
    if (EventSO) EventSO->UnregisterListener(*this);
}

void GameEventListener::OnEventRaised() {
    Response.Invoke();
}
