#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/core/Weak.h"

#include <memory>
#include <vector>

class GameEventListener;

// An event that content can raise and listen to.
class GameEvent {
public:
    // Calls the response of every registered listener, from the last registered to the first.
    void Raise();
    void RegisterListener(GameEventListener& listener);
    void UnregisterListener(GameEventListener& listener);

private:
    std::vector<engine::Weak<GameEventListener>> listeners;
};

// Listens to one event while enabled.
class GameEventListener : public engine::Component {
public:
    std::shared_ptr<GameEvent> EventSO;
    engine::Listeners<> Response;

    void OnEnable() override;
    void OnDisable() override;
    void OnEventRaised();
};
