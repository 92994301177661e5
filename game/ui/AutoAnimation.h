#pragma once

#include "engine/core/Listeners.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <cstddef>
#include <vector>

// Flips through a list of sprites on an image, a sprite renderer or both (the lobby's episode
// artwork). Each frame stays up for mDeley seconds of real time, so it keeps moving while the
// game is paused; it loops, or plays a number of cycles and raises onFinished on the last
// frame. Asked to play while hidden, it starts by itself the next time it is enabled.
class AutoAnimation final : public engine::Component {
public:
    engine::Listeners<> onFinished;

    float mDeley = 0.1f;
    bool mAutoPlay = true;
    bool isLoop = true;
    bool isColorWhiteFixed = true;

    void Play();
    void Play(bool loop);
    // Without a loop, playCount cycles and then onFinished.
    void Play(bool loop, int playCount);
    void Stop();
    void setSprite(const engine::Sprite& sprite, bool nativeSize);
    void setSprites(std::vector<engine::Sprite> sprites, std::vector<float> sizes = {});
    void setSprites(std::vector<engine::Sprite> sprites, bool nativeSize, std::vector<float> sizes);
    void setStartSprite(const engine::Sprite& sprite, bool show);
    void GamePause() { pause = true; }
    void GameResume() { pause = false; }
    void ObjectReset() { pause = false; }

    bool playing() const { return isPlay; }
    int frame() const { return count; }

    void OnEnable() override;
    void OnDisable() override;
    // mImage, mSpriteRenderer (references), mSprites (sprite paths), mStartSprite (a sprite
    // path), mSize (a scale per frame), mDeley (seconds), mAutoPlay, isLoop, isColorWhiteFixed
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    engine::Coroutine AutoPlayNextFrame();
    engine::Coroutine PlayFrames();
    // The frame on every target, the image scaled by the frame's size when it has one.
    void ShowFrame(std::size_t index, bool nativeSize = false);
    // The image on its own object, unless one was given.
    void TakeOwnImage();
    bool TargetsShown() const;

    engine::Weak<engine::Image> mImage;
    engine::Weak<engine::SpriteRenderer> mSpriteRenderer;
    std::vector<engine::Sprite> mSprites;
    engine::Sprite mStartSprite;
    std::vector<float> mSize;
    int count = 0;
    int mPlayCount = 0;  // cycles still to play after this one, without a loop
    engine::CoroutineId m_routine = 0;
    bool isPlay = false;
    bool mActiveAutoPlay = false;
    bool pause = false;
};
