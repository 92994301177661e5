#pragma once

// A skeleton is our own JSON file under content/Skeleton/ ("Skeleton/Gate" ->
// content/Skeleton/Gate.json), written by hand. Lengths are world units, angles degrees
// (counter-clockwise), y points up. A small one, a chest whose lid swings open:
//
// {
//   "bones": [
//     {"name": "root"},
//     {"name": "lid", "parent": "root", "x": -0.5, "y": 0.4}
//   ],
//   "slots": [
//     {"name": "box", "bone": "root", "attachment": "box"},
//     {"name": "lid", "bone": "lid", "attachment": "lid", "color": [1, 1, 1, 1]}
//   ],
//   "skins": {
//     "default": {
//       "box": {"box": {"type": "rect", "y": 0.2, "width": 1, "height": 0.4, "color": [0.5, 0.3, 0.1]}},
//       "lid": {"lid": {"image": "Sprites/World/chest_lid", "x": 0.5, "width": 1.05, "height": 0.2}}
//     },
//     "gold": {"lid": {"lid": {"image": "Sprites/World/chest_lid_gold", "x": 0.5, "width": 1.05, "height": 0.2}}}
//   },
//   "animations": {
//     "open": {
//       "bones": {"lid": {"rotate": [{"time": 0, "angle": 0, "curve": "backOut"}, {"time": 0.4, "angle": 70}]}},
//       "slots": {"box": {"color": [{"time": 0, "color": [1, 1, 1]}, {"time": 0.4, "color": [1, 0.9, 0.6]}]}},
//       "events": [{"time": 0.4, "name": "open_end"}]
//     }
//   }
// }
//
// bones       In order, each after its parent; a bone without "parent" hangs from the
//             skeleton's origin. "x", "y", "rotation", "scaleX", "scaleY": its setup pose in
//             its parent's space.
// slots       Draw order, back to front. "bone" carries it; "color" tints it (white by
//             default); "attachment" names what it shows in the setup pose (none when absent).
// skins       skin -> slot -> attachment name -> attachment. "default" holds every slot's
//             usual attachments; another skin replaces those of the same slot and name.
// attachment  "type": "image" (the default), "rect", "ellipse" or "polygon"; placed in the
//             bone's space by "x", "y" and "rotation"; "color" tints an image and fills a
//             shape. An image ("image": a resource path under Sprites/, SVG or PNG) and the
//             rect and ellipse are "width" x "height", centred on (x, y). A polygon's
//             "points" [[x, y], ...] go round its outline (it may be concave).
// animations  name -> "bones": bone -> "translate" (keys {time, x, y}: moved from the setup
//             position), "rotate" ({time, angle}: turned from the setup rotation), "scale"
//             ({time, x, y}: times the setup scale); "slots": slot -> "color" ({time, color})
//             and "attachment" ({time, name}, null to show nothing); "events" [{time, name}].
//             Keys are in time order; "curve" on a key shapes the way to the next one
//             ("linear" by default, "stepped", or an easing such as "sinusoidalInOut", see
//             Easing.h); attachment keys always step. "duration" defaults to the last key or
//             event. Before its first key a timeline holds that key, after its last the last.

#include "engine/anim/Easing.h"
#include "engine/anim/Event.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1: the skeleton's origin
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::string attachment;  // shown in the setup pose; empty: none
};

// What a slot shows, in its bone's space: an image on a quad, or a filled shape.
struct Attachment {
    std::string image;                    // resource path of an image; empty for a shape
    std::shared_ptr<const Texture> texture;  // the image, once loaded (null when it cannot be)
    std::vector<Vec2> vertices;           // image: corners bottom-left, bottom-right, top-right, top-left
    std::vector<std::uint32_t> triangles;  // shape: three indices into vertices per triangle
    Color color;
};

struct SkinData {
    std::string name;
    std::vector<std::map<std::string, Attachment, std::less<>>> slots;  // by slot index
};

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Easing curve = &Linear;  // towards the next key
};
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

struct BoneTimeline {
    int bone = 0;
    Keyframes<Vec2> translate;
    Keyframes<float> rotate;
    Keyframes<Vec2> scale;
};

struct AttachmentKey {
    float time = 0;
    std::string name;  // empty: nothing shown
};

struct SlotTimeline {
    int slot = 0;
    Keyframes<Color> color;
    std::vector<AttachmentKey> attachment;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<Event> events;  // in time order
};

// A loaded skeleton file; read-only and shared by every skeleton that shows it.
struct SkeletonData {
    std::string name;  // its resource path
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;  // the first is "default"
    std::map<std::string, AnimationData, std::less<>> animations;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const SkinData* FindSkin(std::string_view skinName) const;
    const AnimationData* FindAnimation(std::string_view animationName) const;
    // The skin's attachment of that name for the slot, else the default skin's; null if neither has one.
    const Attachment* FindAttachment(const SkinData& skin, int slot, std::string_view attachmentName) const;

    // Whether some skin has it (an empty name, showing nothing, always counts).
    bool HasAttachment(int slot, std::string_view attachmentName) const;

    // Reads a skeleton file's JSON. A mistake throws authored::Mistake saying where it is.
    static SkeletonData Parse(const nlohmann::json& root, std::string name);
};

}  // namespace engine
