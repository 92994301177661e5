#pragma once

#include "engine/anim/SkeletonData.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

// x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Moved by (x, y), turned by `degrees`, scaled by (sx, sy) - applied to a point in that
    // reverse order.
    static Affine2D Of(float x, float y, float degrees, float sx, float sy);
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    friend Affine2D operator*(const Affine2D& outer, const Affine2D& inner);
};

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // in the parent's space
    Affine2D world;  // bone space -> skeleton space (the skeleton's object space)
};

struct SlotPose {
    Color color;
    const Attachment* attachment = nullptr;
};

// One skeleton's pose: its data with a skin, posed by an animation at a time.
class Skeleton {
public:
    Skeleton() = default;
    Skeleton(std::shared_ptr<const SkeletonData> data, const SkinData& skin);

    void SetToSetupPose();
    // Poses what the animation keys at `time` (seconds from its start), over the current pose.
    void Apply(const AnimationData& animation, float time);
    // Brings every bone's `world` up to date with the local poses.
    void UpdateWorldTransforms();

    std::span<const BonePose> bones() const { return m_bones; }
    std::span<const SlotPose> slots() const { return m_slots; }
    const BonePose* FindBone(std::string_view name) const;

private:
    std::shared_ptr<const SkeletonData> m_data;
    const SkinData* m_skin = nullptr;
    std::vector<const Attachment*> m_setupAttachments;  // per slot, in this skin
    std::vector<BonePose> m_bones;
    std::vector<SlotPose> m_slots;
};

}  // namespace engine
