#pragma once

#include "engine/anim/Event.h"
#include "engine/core/Listeners.h"
#include "game/character/CharacterController.h"
#include "game/character/IState.h"
#include "game/core/EnumTypes.h"
#include "game/core/Hash.h"

#include <optional>
#include <string_view>

// A state the hero is in while a skill runs. It plays the skill's animation, holds the sword's
// hit box out for the skill's hits, passes the hero's animation events on to the skill object
// listening and, when left for any reason, tells that skill ("Exit", or its exit action) so that
// the skill always ends and frees the cast lock. The skill objects decide when the hero enters
// and leaves; the state itself decides almost nothing.
class ActiveSkillState : public IState {
public:
    using SpineEventListeners = engine::Listeners<engine::TrackEntry*, const engine::Event&>;
    using ActionListeners = engine::Listeners<>;

    // The made-up event a state sends its skill when it is left.
    static constexpr std::string_view EVENT_EXIT = "Exit";

    struct Row {
        CharacterStates::CharacterState tag;
        Hash::Id trigger;
        std::optional<EnumTypes::AttackMotionTypes> hitBox;  // where the sword hits during the skill
        std::string_view sound;                              // played on entering, when set
        bool sendsExit;                                      // "Exit" to the events' listeners when left
    };

    void OperateEnter() override;
    void OperateExit() override;
    void OnSpineEvent(engine::TrackEntry* trackEntry, const engine::Event& e) override;

protected:
    // `events`, `enter` and `exit` are the state class's own lists (none where it has none).
    ActiveSkillState(CharacterController& controller, const Row& row, SpineEventListeners* events,
                     ActionListeners* enter = nullptr, ActionListeners* exit = nullptr)
        : IState(row.tag), m_Controller(controller), m_Row(row), m_Events(events), m_Enter(enter), m_Exit(exit) {}

    void HoldOutHitBox();
    void SendExit();

    CharacterController& m_Controller;

private:
    const Row& m_Row;
    SpineEventListeners* m_Events;
    ActionListeners* m_Enter;
    ActionListeners* m_Exit;
};
