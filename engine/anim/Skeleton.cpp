/*
 * Builds a skeleton's pose in three steps that must run in this order: the setup values go back
 * into every bone and slot, an animation's keys sampled at one time overwrite the parts it keys,
 * and the local bone poses are multiplied down the hierarchy into `world`. Until the last step
 * runs, `world` still holds the previous pose. Bones and slots keep the same index as in the
 * shared data, and the slot poses point at attachments inside that data.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

float Lerp(float a, float b, float f) { return a + (b - a) * f; }
Vec2 Lerp(Vec2 a, Vec2 b, float f) { return {Lerp(a.x, b.x, f), Lerp(a.y, b.y, f)}; }
Color Lerp(Color a, Color b, float f) { return {Lerp(a.r, b.r, f), Lerp(a.g, b.g, f), Lerp(a.b, b.b, f), Lerp(a.a, b.a, f)}; }

// The key in force at `time`: the last one at or before it (the first before any).
template <class Key>
auto KeyAt(const std::vector<Key>& keys, float time) {
    // `keys` must be sorted and not empty, since callers read the result unchecked. Of keys at the
    // same time the last wins: with keys at 0, 1, 1 and 2, time 1 finds the key at 2 and steps
    // back to the second 1.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return next == keys.begin() ? next : next - 1;
}

template <class T>
T Sample(const Keyframes<T>& keys, float time) {
    const auto key = KeyAt(keys, time);
    const auto next = key + 1;
    if (next == keys.end() || time <= key->time) return key->value;
    // Here `time` lies strictly between the two keys, so the divisor is above zero. Linear keys of
    // 10 at 0 and 30 at 2 give 15 at time 0.5.
    return Lerp(key->value, next->value, key->curve((time - key->time) / (next->time - key->time)));
}

}  // namespace

Affine2D Affine2D::Of(float x, float y, float degrees, float sx, float sy) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(r), sin = std::sin(r);
    return {cos * sx, -sin * sy, sin * sx, cos * sy, x, y};
}

Affine2D operator*(const Affine2D& o, const Affine2D& i) {
    return {o.a * i.a + o.b * i.c, o.a * i.b + o.b * i.d, o.c * i.a + o.d * i.c,
            o.c * i.b + o.d * i.d, o.a * i.tx + o.b * i.ty + o.tx, o.c * i.tx + o.d * i.ty + o.ty};
}

// Only the skin's address is kept, so it must be one of `data`'s own skins, which `m_data` keeps
// alive.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, const SkinData& skin)
    : m_data(std::move(data)), m_skin(&skin), m_bones(m_data->bones.size()), m_slots(m_data->slots.size()) {
    for (std::size_t i = 0; i < m_data->slots.size(); ++i)
        m_setupAttachments.push_back(m_data->FindAttachment(skin, static_cast<int>(i), m_data->slots[i].attachment));
    SetToSetupPose();
    UpdateWorldTransforms();
}

void Skeleton::SetToSetupPose() {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const BoneData& b = m_data->bones[i];
        m_bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY, m_bones[i].world};
    }
    for (std::size_t i = 0; i < m_slots.size(); ++i) m_slots[i] = {m_data->slots[i].color, m_setupAttachments[i]};
}

void Skeleton::Apply(const AnimationData& animation, float time) {
    for (const BoneTimeline& t : animation.bones) {
        const BoneData& setup = m_data->bones[t.bone];
        BonePose& pose = m_bones[t.bone];
        if (!t.translate.empty()) {
            const Vec2 offset = Sample(t.translate, time);
            pose.x = setup.x + offset.x;
            pose.y = setup.y + offset.y;
        }
        // Keys are relative to the setup pose, so applying twice does not add up: setup 30 and a
        // key of 15 give 45 both times.
        if (!t.rotate.empty()) pose.rotation = setup.rotation + Sample(t.rotate, time);
        if (!t.scale.empty()) {
            const Vec2 factor = Sample(t.scale, time);
            pose.scaleX = setup.scaleX * factor.x;
            pose.scaleY = setup.scaleY * factor.y;
        }
    }
    for (const SlotTimeline& t : animation.slots) {
        SlotPose& pose = m_slots[t.slot];
        if (!t.color.empty()) pose.color = Sample(t.color, time);
        if (!t.attachment.empty()) {
            const std::string& name = KeyAt(t.attachment, time)->name;
            pose.attachment = name.empty() ? nullptr : m_data->FindAttachment(*m_skin, t.slot, name);
        }
    }
}

void Skeleton::UpdateWorldTransforms() {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        BonePose& pose = m_bones[i];
        const Affine2D local = Affine2D::Of(pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY);
        const int parent = m_data->bones[i].parent;
        // The parent's `world` must be done already; one pass is enough because parents come
        // before their children in the list.
        pose.world = parent < 0 ? local : m_bones[parent].world * local;
    }
}

const BonePose* Skeleton::FindBone(std::string_view name) const {
    const int index = m_data ? m_data->FindBone(name) : -1;
    return index < 0 ? nullptr : &m_bones[index];
}

}  // namespace engine
