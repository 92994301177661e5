/*
 * Two hooks for animator states: one starts a skeletal animation on entry, the other remembers the
 * animator's object and destroys it when the state's normalised time reaches 1.
 */
#include "game/character/SpineAnimationBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

void SpineAnimationBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    animationClip = std::string(state.motion);
    // The search runs only while the reference is empty; later entries reuse the skeleton already
    // found.
    if (!skeletonAnimation) skeletonAnimation = animator.gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!skeletonAnimation || animationClip.empty()) return;
    trackEntry = skeletonAnimation->SetAnimation(0, animationClip, state.loop);
    if (trackEntry) trackEntry->timeScale = state.speed;
}

void DeleteObjectOnAnimationEnd::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    targetObject = &animator.gameObject();
    animationEnded = false;
}

void DeleteObjectOnAnimationEnd::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& state) {
    // Entry resets the flag, so Destroy is requested at most once per entry even if updates
    // continue past 1.
    if (animationEnded || state.normalizedTime < 1) return;
    animationEnded = true;
    if (engine::GameObject* target = targetObject.get()) target->world().Destroy(*target);
}
