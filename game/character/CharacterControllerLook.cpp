/*
 * Thin setters pass the hero's look on to its animator, skeleton and dust effect, each doing
 * nothing when its target is absent. The movement and state code calls them.
 */
#include "game/character/CharacterController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/character/MovementDustFX.h"

// How the hero looks: its animator, its skeleton's colour, its dust, shown or hidden.

using MovementStates = CharacterStates::MovementStates;

void CharacterController::SetAnimatorTrigger(int animatorHash) {
    if (engine::Animator* animator = Animator()) animator->SetTrigger(animatorHash);
}

void CharacterController::SetAnimatorFloat(std::string_view paramName, float value) {
    if (engine::Animator* animator = Animator()) animator->SetFloat(paramName, value);
}

void CharacterController::SetSkeletonAlpha(float alpha) {
    if (m_Skeleton) m_Skeleton->color = {1, 1, 1, alpha};
}

void CharacterController::SetColorToWhite() { SetSkeletonAlpha(1); }

void CharacterController::SetColorToClear() {
    // Clears all four channels, whereas SetSkeletonAlpha(0) would leave the colour white with zero
    // alpha.
    if (m_Skeleton) m_Skeleton->color = {0, 0, 0, 0};
}

void CharacterController::ShowCharacter() { gameObject().SetActive(true); }
void CharacterController::HideCharacter() { gameObject().SetActive(false); }

void CharacterController::HideDust() {
    if (m_MovementDustFX) m_MovementDustFX->Hide();
}

void CharacterController::ShowDust(int effect) {
    // The number must be a MovementDustFX::FX value cast to int, as JumpingState and
    // WallSlipingState pass it. The effect is chosen before it is shown.
    if (m_MovementDustFX) m_MovementDustFX->SetEffect(static_cast<MovementDustFX::FX>(effect))->Show();
}
