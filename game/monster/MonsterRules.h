#pragma once

#include "game/monster/MonsterEnums.h"
#include "game/progress/PlayerData.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

// A set of monster states, written as a list: {MonsterState::Idle, MonsterState::Moving}.
class MonsterStates {
public:
    constexpr MonsterStates() = default;
    constexpr MonsterStates(std::initializer_list<EnumTypes::MonsterState> states) {
        for (EnumTypes::MonsterState s : states) m_bits |= Bit(s);
    }
    static constexpr MonsterStates All() { return MonsterStates(0xFF); }
    constexpr MonsterStates Without(MonsterStates other) const { return MonsterStates(m_bits & ~other.m_bits); }
    constexpr bool contains(EnumTypes::MonsterState s) const { return (m_bits & Bit(s)) != 0; }

private:
    constexpr explicit MonsterStates(std::uint8_t bits) : m_bits(bits) {}
    static constexpr std::uint8_t Bit(EnumTypes::MonsterState s) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(s));
    }
    std::uint8_t m_bits = 0;
};

// Where the kinds differ in the routines every monster shares: what its colliders do to the
// hero, how it takes a hit, how it dies. One row per kind, beside the kind's state table.
struct MonsterRules {
    enum class Knockback {
        WhenAsked,         // when the hit carries knockback
        WhenAskedIntoHit,  // when the hit carries knockback and the monster entered Hit
        Always,            // whatever the hit carries, while the hero exists
    };
    enum class HitSound { WhileTheHeroExists, Always, Never };

    std::string_view kind;  // for the logs
    // Its counter of PlayerData.Achievements; a kind without one dies quietly: no counter, no
    // achievement check, no sound and no death effect.
    int PlayerData::Achievements::*killCounter = nullptr;
    // Senses floor and walls every physics step and turns back on bumping into something while walking.
    bool walks = true;
    MonsterStates turnsIn = MonsterStates::All();  // states in which the turn rule applies
    MonsterStates bodyHarmlessIn;                  // states in which touching its body does no harm
    bool attackColliderHurts = true;               // its attack colliders deal its attack power
    MonsterStates damagedIn = MonsterStates::All();  // states in which a hit lowers its HP (elsewhere a "0")
    MonsterStates hitIn;                           // states from which a hit sends it into Hit
    Knockback knockback = Knockback::WhenAsked;
    bool knockbackRestartsWalking = false;  // a knockback hit clears both timers and walks again
    HitSound hitSound = HitSound::WhileTheHeroExists;
    bool attacksAtOnce = false;  // the attack delay starts elapsed, so the first sighting attacks
};
