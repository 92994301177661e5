#pragma once

#include "game/character/CharacterStates.h"

#include <string_view>

namespace engine {
struct Event;
class TrackEntry;
}  // namespace engine

// One state of the hero's state machine. It is entered once when it becomes current, works
// every physics step while current, is left once, and hears the hero's animation events while
// current. A state that has nothing to do at one of these moments leaves it as it is here.
class IState {
public:
    explicit IState(CharacterStates::CharacterState tag) : m_tag(tag) {}
    virtual ~IState() = default;
    IState(const IState&) = delete;
    IState& operator=(const IState&) = delete;

    CharacterStates::CharacterState State() const { return m_tag; }
    void SetState(CharacterStates::CharacterState tag) { m_tag = tag; }

    virtual void OperateEnter() {}
    virtual void OperateUpdate() {}
    virtual void OperateExit() {}
    virtual void OnSpineEvent(engine::TrackEntry* /*trackEntry*/, const engine::Event& /*e*/) {}

private:
    CharacterStates::CharacterState m_tag;
};
