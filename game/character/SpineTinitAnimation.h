#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Weak.h"
#include "game/character/ICharacterEffect.h"

// The blink of a hit hero: its skeleton alternates between its own colour and a pale white
// for about as long as the hero cannot be hit again, then the component removes itself.
class SpineTinitAnimation final : public ICharacterEffect {
public:
    engine::Color targetColor{1, 0, 0, 1};

    ICharacterEffect* Initalized() override;
    ICharacterEffect* Show() override;
    ICharacterEffect* Hide() override { return this; }
    SpineTinitAnimation* Setting(int blinkCount, int blinkDuration);

    void OnDestroy() override;

private:
    engine::Coroutine Blink();

    float _blinkDuration = 0.1f;
    int _blinkCount = 3;
    engine::Weak<engine::SkeletonAnimation> skeletonAnimation;
    engine::Color originalColor;
    engine::CoroutineId m_blink = 0;
};
