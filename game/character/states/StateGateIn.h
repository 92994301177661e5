#pragma once

#include "game/character/IState.h"

class CharacterController;

// The hero stops at the arrival gate and walks into it, vanishing when the animation says so.
class StateGateIn final : public IState {
public:
    static constexpr std::string_view EVENT_DOOR_IN_END = "character_end/door_in_end";

    explicit StateGateIn(CharacterController& controller)
        : IState(CharacterStates::CharacterState::GateIn), m_Controller(controller) {}
    void OperateEnter() override;
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e) override;

private:
    CharacterController& m_Controller;
};
