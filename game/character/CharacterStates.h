#pragma once

// The hero's state machine speaks in these values: what is asked of the hero (MovementStates,
// one state object each), the tags the state objects carry, and the hero's abnormal conditions.
namespace CharacterStates {

enum class MovementStates {
    Null = 0,
    Idle = 1,
    GateOut = 2,
    GateIn = 3,
    Dead = 4,
    Moveing = 5,
    Hitting = 6,
    Jumping = 7,
    DoubleJumping = 8,
    WallSliping = 9,
    Falling = 10,
    JumpAttack = 11,
    GroundAttack = 12,
    GroundAttack2nd = 13,
    GroundAttack3nd = 14,
    WallAttack = 15,
    AttackSkill = 16,
    ActiveSkil_1 = 17,
    ActiveSkil_2 = 18,
    ActiveSkil_3 = 19,
    Skill_Hanging = 20,
    Skill_ThreeStepSlash = 21,
    Skill_BackDash = 22,
    Skill_SpinningAttack = 23,
    Skill_Defense = 24,
    Skill_Shild = 25,
};

enum class CharacterState {
    Null, Idle, GateIn, GateOut, Dead, Move, Hit, Attack, Jump, Fall, Ground, WallSlip, DoubleJump,
    JumpAttack, GroundAttack, GroundAttack2nd, GroundAttack3nd, WallAttack, AttackSkill, RopeHanging,
    ThreeStepSlash, BackDash, SpinningAttack, Defense, Shild, ActiveSkil1, ActiveSkil2, ActiveSkil3,
    Running, Crouching, Crawling, Dashing, LookingUp, WallClinging, Jetpacking, Diving, Gripping,
    Dangling, DoubleJumping, Pushing, WallJumping, LadderClimbing, SwimmingIdle, Gliding, Flying,
    FollowingPath, LedgeHanging, LedgeClimbing, Rolling,
};

enum class UnusualState { SpiderWebGrab = 0 };

}  // namespace CharacterStates
