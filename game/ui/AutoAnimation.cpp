/*
 * Runs a sprite flipbook in one coroutine that shows a frame, waits and moves `count` on. Enabling
 * shows a first picture and leaves the decision to play to the following frame; disabling ends the
 * coroutines and resets the run. The Play() overloads lead to one start routine, which ignores
 * calls while a run is going. Pictures reach the image and the sprite renderer through
 * setSprite(), which keeps the two in step.
 */
#include "game/ui/AutoAnimation.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprites.h"

#include <string>
#include <utility>

void AutoAnimation::OnEnable() {
    TakeOwnImage();
    if (!mSprites.empty() && mAutoPlay) {
        if (mStartSprite)
            setSprite(mStartSprite, false);
        else
            ShowFrame(static_cast<std::size_t>(count));
    }
    pause = false;
    count = 0;
    // The frame's wait lets sprites or settings given right after enabling take effect before
    // playback starts.
    StartCoroutine(AutoPlayNextFrame());
}

void AutoAnimation::OnDisable() {
    mActiveAutoPlay = false;
    StopAllCoroutines();
    Stop();
}

engine::Coroutine AutoAnimation::AutoPlayNextFrame() {
    co_await engine::NextFrame{};
    if (mAutoPlay || mActiveAutoPlay) Play();
}

void AutoAnimation::Play() {
    TakeOwnImage();
    if (isPlay || (!mImage && !mSpriteRenderer)) return;
    // Called while this component is disabled, Play() only leaves a request, which
    // AutoPlayNextFrame() picks up after the next OnEnable().
    if (!TargetsShown()) {
        mActiveAutoPlay = true;
        return;
    }
    count = 0;
    isPlay = true;
    m_routine = StartCoroutine(PlayFrames());
}

void AutoAnimation::Play(bool loop) {
    isLoop = loop;
    Play();
}

void AutoAnimation::Play(bool loop, int playCount) {
    // Stores the cycles left after the first: 3 is kept as 2, counts down to 0 over two wraps, and
    // the third cycle finishes. A count of 0 still plays one cycle.
    mPlayCount = playCount - 1;
    Play(loop);
}

engine::Coroutine AutoAnimation::PlayFrames() {
    for (;;) {
        ShowFrame(static_cast<std::size_t>(count));
        // At least one frame each, however short the delay.
        float waited = 0;
        do {
            co_await engine::NextFrame{};
            if (!pause) waited += engine::Time::unscaledDeltaTime();
        } while (waited < mDeley);
        // With no sprites the run stays alive until some arrive. A pause normally holds the wait
        // above; the test here matters for a delay of zero, where that wait ends after one frame
        // even when paused.
        if (mSprites.empty() || pause) continue;
        const int last = static_cast<int>(mSprites.size()) - 1;
        if (count < last) {
            ++count;
            continue;
        }
        if (!isLoop && mPlayCount <= 0) {
            // Cleared before onFinished is raised, so a listener can call Play() and have it
            // accepted.
            isPlay = false;
            ShowFrame(static_cast<std::size_t>(last));
            count = 0;
            onFinished.Invoke();
            co_return;
        }
        if (!isLoop) --mPlayCount;
        count = 0;
    }
}

void AutoAnimation::Stop() {
    StopCoroutine(m_routine);
    // Without a start sprite the frame last shown stays up.
    if (mStartSprite) setSprite(mStartSprite, false);
    isPlay = false;
    count = 0;
}

void AutoAnimation::setSprite(const engine::Sprite& sprite, bool nativeSize) {
    if (engine::Image* image = mImage.get()) {
        // A missing sprite makes the image transparent; the next real one restores white only with
        // isColorWhiteFixed set.
        if (!sprite)
            image->color = {0, 0, 0, 0};
        else if (isColorWhiteFixed)
            image->color = {1, 1, 1, 1};
        image->sprite = sprite;
        if (sprite && nativeSize) image->SetNativeSize();
    }
    if (mSpriteRenderer) mSpriteRenderer->sprite = sprite;
}

void AutoAnimation::setSprites(std::vector<engine::Sprite> sprites, std::vector<float> sizes) {
    setSprites(std::move(sprites), false, std::move(sizes));
}

void AutoAnimation::setSprites(std::vector<engine::Sprite> sprites, bool nativeSize, std::vector<float> sizes) {
    mSprites = std::move(sprites);
    mSize = std::move(sizes);
    // A run in progress carries on through the new list from its first frame.
    count = 0;
    ShowFrame(0, nativeSize);
}

void AutoAnimation::setStartSprite(const engine::Sprite& sprite, bool show) {
    mStartSprite = sprite;
    if (show) setSprite(sprite, false);
}

void AutoAnimation::ShowFrame(std::size_t index, bool nativeSize) {
    if (index >= mSprites.size()) return;
    setSprite(mSprites[index], nativeSize);
    // A frame without a size of its own keeps the scale set before it.
    if (mImage && index < mSize.size()) mImage->transform().localScale = {mSize[index], mSize[index], 1};
}

void AutoAnimation::TakeOwnImage() {
    if (!mImage) mImage = GetComponent<engine::Image>();
}

bool AutoAnimation::TargetsShown() const {
    return isActiveAndEnabled() && (!mImage || mImage->isActiveAndEnabled()) &&
           (!mSpriteRenderer || mSpriteRenderer->isActiveAndEnabled());
}

void AutoAnimation::ReadFields(const engine::TemplateFields& fields) {
    engine::Sprites& sprites = engine::Engine::Current().sprites();
    fields.Read("mImage", mImage);
    fields.Read("mSpriteRenderer", mSpriteRenderer);
    std::vector<std::string> paths;
    fields.Read("mSprites", paths);
    for (const std::string& path : paths) mSprites.push_back(sprites.Load(path));
    sprites.ReadSprite(fields, "mStartSprite", mStartSprite);
    fields.Read("mSize", mSize);
    fields.Read("mDeley", mDeley);
    fields.Read("mAutoPlay", mAutoPlay);
    fields.Read("isLoop", isLoop);
    fields.Read("isColorWhiteFixed", isColorWhiteFixed);
}
