#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Weak.h"
#include "game/core/BaseController.h"

#include <string>
#include <string_view>

// Base of every object drawn by a skeleton (monsters, gates, skill objects): it finds the
// skeleton among its children and plays named animations on track 0, never blended.
class SpineController : public BaseController {
public:
    bool Do_Initialized() override;
    bool Do_Release() override { return true; }

    void PlayAnimation(std::string_view name, bool loop = true, bool initialize = false);
    // Plays `name` once, then goes back to what was playing before (and its loop flag).
    void PlayAnimationOnce(std::string_view name);
    void ChangeSkin(std::string_view name);
    void Refresh();
    void SetSkeletonAsset(std::string_view path);

protected:
    engine::Weak<engine::SkeletonAnimation> m_Spine;

private:
    engine::Coroutine PlayOnceThenResume(std::string name);
};
