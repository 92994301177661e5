/*
 * Plays one animation at a time on a skeleton and draws the result. While something plays, Update
 * first advances the playhead, which calls the listeners, and then poses the skeleton from
 * whatever track is left, so a change made by a callback shows in the same frame. Starting an
 * animation or rebuilding the skeleton raises `m_generation`, which tells an advance under way
 * that its entry has been replaced. Draw walks the posed slots in order and passes over those with
 * no attachment or no opacity.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/Engine.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

}  // namespace

void SkeletonAnimation::SetSkeletonData(std::string resourcePath) {
    m_dataPath = std::move(resourcePath);
    m_data = Engine::Current().animations().Skeleton(m_dataPath);
    Initialize();
}

void SkeletonAnimation::Initialize() {
    // The entry points at an animation inside the skeleton data, so nothing is left playing across
    // a change of data. Raising the generation also stops an advance whose listener led here.
    m_track.reset();
    ++m_generation;
    if (!m_data) {
        m_skeleton = Skeleton();
        return;
    }
    const SkinData* skin = m_data->FindSkin(initialSkinName);
    if (!skin) {
        Report("no skin named '" + initialSkinName + "'; it shows the default skin");
        // Parse puts the default skin first even when the file has none, so there is a front to
        // fall back on.
        skin = &m_data->skins.front();
    }
    m_skeleton = Skeleton(m_data, *skin);
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view animationName, bool loop) {
    if (track != 0) {
        Report("animations play on track 0 only, not on track " + std::to_string(track));
        return nullptr;
    }
    // Asked by a component that woke before this one (a parent's): the skeleton loads first.
    if (!m_data && !m_dataPath.empty()) SetSkeletonData(m_dataPath);
    const AnimationData* animation = FindAnimation(animationName);
    if (!animation) {
        Report("no animation named '" + std::string(animationName) + "'");
        return nullptr;
    }
    // An entry whose events are being delivered is also held by Advance, so replacing it here from
    // a listener does not destroy it under that delivery.
    m_track.reset(new TrackEntry(*animation, loop));
    ++m_generation;
    // Shows the first pose at once instead of at the next Update.
    Pose();
    return m_track.get();
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) { return track == 0 ? m_track.get() : nullptr; }

const AnimationData* SkeletonAnimation::FindAnimation(std::string_view animationName) const {
    return m_data ? m_data->FindAnimation(animationName) : nullptr;
}

void SkeletonAnimation::AddEventListener(const Component& owner, EventCallback callback) {
    m_eventListeners.Add(owner, std::move(callback));
}

void SkeletonAnimation::AddCompleteListener(const Component& owner, CompleteCallback callback) {
    m_completeListeners.Add(owner, std::move(callback));
}

void SkeletonAnimation::RemoveListeners(const Component& owner) {
    m_eventListeners.Remove(owner);
    m_completeListeners.Remove(owner);
}

void SkeletonAnimation::ReadFields(const TemplateFields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("skeletonData", m_dataPath);
    fields.Read("initialSkinName", initialSkinName);
    fields.Read("timeScale", timeScale);
    fields.Read("color", color);
}

void SkeletonAnimation::Awake() {
    if (!m_dataPath.empty() && !m_data) SetSkeletonData(m_dataPath);
}

void SkeletonAnimation::Update() {
    if (!m_track) return;
    Advance(Time::deltaTime() * timeScale * m_track->timeScale);
    Pose();
}

void SkeletonAnimation::Advance(float delta) {
    const std::shared_ptr<TrackEntry> entry = m_track;  // every listener hears it, whatever the first one starts
    const unsigned generation = m_generation;
    entry->m_playhead.Advance(
        delta, entry->animation().events,
        [&](const Event& e) {
            m_eventListeners.Invoke(entry.get(), e);
            // Also false when a listener restarted the same animation, as the count is compared
            // and not the animation.
            return generation == m_generation;
        },
        [&] {
            m_completeListeners.Invoke(*entry);
            return generation == m_generation;
        });
}

void SkeletonAnimation::Pose() {
    if (!m_data) return;
    // Apply writes only what is keyed, so without this reset the parts moved by an earlier
    // animation would stay where it left them.
    m_skeleton.SetToSetupPose();
    if (m_track) m_skeleton.Apply(m_track->animation(), m_track->trackTime());
    m_skeleton.UpdateWorldTransforms();
}

void SkeletonAnimation::Draw(DrawList& list) const {
    if (!m_data) return;
    const LocalFrame place = frame();
    const auto bones = m_skeleton.bones();
    const auto slots = m_skeleton.slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Attachment* a = slots[i].attachment;
        if (!a) continue;
        // The three colours multiply: alphas of 0.5, 0.5 and 1 give 0.25, and a zero in one of
        // them hides the slot.
        const Color tint = color * slots[i].color * a->color;
        if (tint.a <= 0) continue;
        const Affine2D& bone = bones[m_data->slots[i].bone].world;
        auto world = [&](Vec2 v) { return place.ToWorld(bone.Apply(v)); };
        if (!a->image.empty()) {
            const auto& v = a->vertices;
            // An image has exactly the four corners made by Box, in that order, and no triangles
            // of its own, so it is drawn as a quad.
            list.AddQuad(key(), a->texture.get(), {world(v[0]), world(v[1]), world(v[2]), world(v[3])}, {0, 0}, {1, 1},
                         tint);
            continue;
        }
        m_vertices.clear();
        for (Vec2 v : a->vertices) m_vertices.push_back({world(v), {}, tint});
        list.AddTriangles(key(), nullptr, m_vertices, a->triangles);
    }
}

void SkeletonAnimation::Report(std::string_view problem) const {
    Engine::Current().logger().Error(m_dataPath + " on '" + gameObject().name + "': " + std::string(problem));
}

}  // namespace engine
