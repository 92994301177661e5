#pragma once

// The monsters' enumerations, in the namespace of the game's shared enumerations.
namespace EnumTypes {

// What a monster is doing. Every kind uses a few of these; none enters PostAttackDelay.
enum class MonsterState {
    Idle = 0, AttackReady = 1, AttackReadyLoop = 2, Attack = 3, Hit = 4, Moving = 5, Dead = 6, PostAttackDelay = 7
};

// Which of a monster's colliders reported a contact: its body or one that follows an attacking bone.
enum class MonsterColliderType { Body = 0, SpineAttack = 1 };

// The colour variant a placed monster is tagged with; nothing depends on it.
enum class MonsterColor { Color_1 = 0, Color_2 = 1, Color_3 = 2, Color_4 = 3 };

}  // namespace EnumTypes
