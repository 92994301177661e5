#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Weak.h"

#include <string>

// Lets an animator state drive the skeleton: entering the state plays the skeletal animation
// named like the state's motion, looping when the state loops, at the state's speed.
class SpineAnimationBehavior final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    std::string animationClip;
    engine::Weak<engine::SkeletonAnimation> skeletonAnimation;
    engine::TrackEntry* trackEntry = nullptr;
};

// Removes the animator's object once its state has played through.
class DeleteObjectOnAnimationEnd final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    bool animationEnded = false;
    engine::Weak<engine::GameObject> targetObject;
};
