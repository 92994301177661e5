#pragma once

#include "game/monster/Monster.h"

#include <span>
#include <string_view>

// How a kind plugs into Monster: it lists, in tables of its own, what each state does on
// entering and every frame, what each animation event does, and its row of MonsterRules.
//
//   class Slime final : public MonsterKind<Slime> {
//       friend MonsterKind<Slime>;
//       static const MonsterRules RULES;
//       static const StateRow STATES[5];  // {MonsterState::Moving, &Slime::EnterMoving, &Slime::UpdateMoving}, ...
//       static const EventRow EVENTS[1];  // {ATTACK_END, &Slime::OnAttackEnd}, ...
//   };
//
// A state without a row, or a row without a routine, does nothing, and so does an event
// without a row (a kind may have no EVENTS at all); "die_end" (destroy) and "hit_end" (walk
// again) are every kind's and need no row.
template <class Kind>
class MonsterKind : public Monster {
protected:
    using Routine = void (Kind::*)();
    struct StateRow {
        MonsterState state;
        Routine enter;
        Routine update;
    };
    struct EventRow {
        std::string_view name;
        Routine handle;
    };

    const MonsterRules& KindRules() const final { return Kind::RULES; }

    void EnterState(MonsterState state) final {
        if (const StateRow* row = Row(state); row && row->enter) (self().*row->enter)();
    }
    void UpdateState(MonsterState state) final {
        if (const StateRow* row = Row(state); row && row->update) (self().*row->update)();
    }
    void SpineAnimationEvent(std::string_view name) final {
        if constexpr (requires { Kind::EVENTS; })
            for (const EventRow& row : std::span(Kind::EVENTS))
                if (row.name == name) (self().*row.handle)();
    }

private:
    Kind& self() { return static_cast<Kind&>(*this); }
    static const StateRow* Row(MonsterState state) {
        for (const StateRow& row : std::span(Kind::STATES))
            if (row.state == state) return &row;
        return nullptr;
    }
};
