#pragma once

#include "engine/core/Listeners.h"
#include "engine/anim/Playhead.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Drawable.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The animation playing on a track: which one, whether it loops, how far it is, and its own
// speed. Valid until the next animation starts on the track or the skeleton is rebuilt (and,
// in a listener, until the listener returns).
class TrackEntry {
public:
    float timeScale = 1;  // times the skeleton's time scale

    const AnimationData& animation() const { return *m_animation; }
    const std::string& animationName() const { return m_animation->name; }
    bool loop() const { return m_playhead.loop(); }
    float trackTime() const { return m_playhead.time(); }  // seconds into the current cycle
    // A once-through animation that reached its end (it holds its last pose).
    bool isComplete() const { return m_playhead.finished(); }

private:
    friend class SkeletonAnimation;
    TrackEntry(const AnimationData& animation, bool loop)
        : m_animation(&animation), m_playhead(animation.duration, loop) {}

    const AnimationData* m_animation;
    Playhead m_playhead;
};

// An object drawn by a skeleton (Skeleton/<name>.json, see SkeletonData.h) that plays its
// animations: one at a time on track 0, started at once with no blending from the one before.
// It moves on in each Update by the scaled frame time times `timeScale` and the entry's own.
//
// Listeners hear every event the animation crosses (see Playhead for the rule), and the end of
// every cycle (complete); a callback may start another animation, after which the old one
// reports nothing more.
class SkeletonAnimation final : public Drawable {
public:
    using EventCallback = std::function<void(TrackEntry*, const Event&)>;
    using CompleteCallback = std::function<void(TrackEntry&)>;

    std::string initialSkinName = "default";  // the skin the next Initialize puts on
    float timeScale = 1;
    Color color;  // tints every slot

    // Loads the skeleton (kept and shared by every copy) and initialises from it. A missing or
    // bad file is reported; the object then shows and plays nothing.
    void SetSkeletonData(std::string resourcePath);
    const SkeletonData* skeletonData() const { return m_data.get(); }
    const std::string& skeletonDataPath() const { return m_dataPath; }
    const Skeleton& skeleton() const { return m_skeleton; }

    // Rebuilds the skeleton from its data: the setup pose in `initialSkinName`, nothing playing.
    void Initialize();

    // Starts the animation from its beginning. Null (and reported) when the skeleton has no
    // such animation or the track is not 0.
    TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
    // What plays on the track; null when nothing does.
    TrackEntry* GetCurrent(int track);
    // Null when the skeleton has no such animation.
    const AnimationData* FindAnimation(std::string_view animationName) const;

    // The callbacks live until `owner` is destroyed or removes them.
    void AddEventListener(const Component& owner, EventCallback callback);
    void AddCompleteListener(const Component& owner, CompleteCallback callback);
    void RemoveListeners(const Component& owner);

    // Fields: "skeletonData" (resource path), "initialSkinName", "timeScale", "color" and the
    // sorting fields.
    void ReadFields(const TemplateFields& fields) override;
    void Awake() override;
    void Update() override;
    void Draw(DrawList& list) const override;

private:
    void Advance(float delta);
    void Pose();
    void Report(std::string_view problem) const;

    std::string m_dataPath;
    std::shared_ptr<const SkeletonData> m_data;
    Skeleton m_skeleton;
    std::shared_ptr<TrackEntry> m_track;  // shared with a delivery of its events under way
    unsigned m_generation = 0;  // counts the animations started, so a callback's change is noticed
    Listeners<TrackEntry*, const Event&> m_eventListeners;
    Listeners<TrackEntry&> m_completeListeners;
    mutable std::vector<DrawVertex> m_vertices;  // Draw's scratch
};

}  // namespace engine
