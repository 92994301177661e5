/*
 * Blinks the skeleton's colour in a coroutine. Initalized has to run before Show, since it finds
 * the skeleton and stores the colour to return to; the blink ends by destroying this component,
 * and OnDestroy puts the colour back.
 */
#include "game/character/SpineTinitAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/data/Database.h"

ICharacterEffect* SpineTinitAnimation::Initalized() {
    targetColor = {1, 1, 1, 0.6f};
    if (!skeletonAnimation) {
        skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
        if (skeletonAnimation) originalColor = skeletonAnimation->color;
    } else {
        // On a repeated call the skeleton may be showing the tint, so the stored colour is
        // restored instead of being captured again.
        skeletonAnimation->color = originalColor;
    }
    return this;
}

ICharacterEffect* SpineTinitAnimation::Show() {
    if (m_blink) StopCoroutine(m_blink);
    m_blink = StartCoroutine(Blink());
    return this;
}

SpineTinitAnimation* SpineTinitAnimation::Setting(int blinkCount, int blinkDuration) {
    _blinkCount = blinkCount;
    _blinkDuration = static_cast<float>(blinkDuration);
    return this;
}

void SpineTinitAnimation::OnDestroy() {
    if (skeletonAnimation) skeletonAnimation->color = originalColor;
}

engine::Coroutine SpineTinitAnimation::Blink() {
    const float invincible = Database::Instance()->CharacterData.invincibleTime;
    float elapsed = 0;
    // The limit is tested once per full blink, so the last one may overrun it. With a 0.1 s half
    // blink and 0.02 s frames a round counts 0.22 s, so a limit of 1 s takes five rounds.
    while (elapsed < invincible) {
        if (skeletonAnimation) skeletonAnimation->color = targetColor;
        co_await engine::WaitForSeconds{_blinkDuration};
        elapsed += _blinkDuration;
        if (skeletonAnimation) skeletonAnimation->color = originalColor;
        co_await engine::WaitForSeconds{_blinkDuration};
        elapsed += _blinkDuration + engine::Time::deltaTime();
    }
    gameObject().world().Destroy(*this);
}
