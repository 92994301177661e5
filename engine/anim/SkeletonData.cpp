/*
 * Turns a skeleton's JSON into SkeletonData and answers lookups by name in it. Parse reads bones,
 * then slots, skins and animations, because each part is checked against the ones before it. Bone
 * and slot names become indices while reading, but attachments stay names, since the same name can
 * stand for a different attachment in each skin; FindAttachment settles it for the skin worn. Bad
 * input goes to Fail with a text saying where it was found, and the code after such a call relies
 * on it not returning.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/AuthoredJson.h"
#include "engine/geometry/Triangulate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

using namespace authored;

namespace {

// Corners stand 11.25 degrees apart, and Fan makes 30 triangles of them.
constexpr int kEllipseCorners = 32;

// The corners of a width x height box centred on the origin: bottom-left, bottom-right,
// top-right, top-left.
std::vector<Vec2> Box(float width, float height) {
    const float w = width / 2, h = height / 2;
    return {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
}

// The ring starts at (width / 2, 0) and does not repeat that corner at the end. Corner 8 of 32 is
// a quarter of the way round, at (0, height / 2).
std::vector<Vec2> Ellipse(float width, float height) {
    std::vector<Vec2> ring;
    for (int i = 0; i < kEllipseCorners; ++i) {
        const double angle = 2 * std::numbers::pi * i / kEllipseCorners;
        ring.push_back({static_cast<float>(width / 2 * std::cos(angle)), static_cast<float>(height / 2 * std::sin(angle))});
    }
    return ring;
}

// Each triangle shares corner 0, which covers the shape properly only when it is convex. Four
// corners give 0 1 2 and 0 2 3; fewer than three give nothing.
std::vector<std::uint32_t> Fan(std::size_t corners) {
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 1; i + 1 < corners; ++i) triangles.insert(triangles.end(), {0, i, i + 1});
    return triangles;
}

// The vertices come out in the space of the slot's bone, with the attachment's own placement
// already worked in, so drawing needs no more than the bone's `world` and the object's frame.
Attachment ReadAttachment(const nlohmann::json& node, const std::string& where) {
    const std::string type = Field<std::string>(node, "type", "image", where);
    Attachment a;
    a.color = Field<Color>(node, "color", Color{}, where);
    if (type == "polygon") {
        CheckKeys(node, {"type", "x", "y", "rotation", "color", "points"}, where);
        for (const auto& point : ArrayAt(node, "points", where)) a.vertices.push_back(Read<Vec2>(point, where, "each of \"points\""));
        // A polygon may be concave, where a fan from one corner could cover ground outside it. An
        // empty result is how Triangulate's failure shows here.
        a.triangles = Triangulate(a.vertices);
        if (a.triangles.empty()) Fail(where, "the points must go round a polygon that does not cross itself");
    } else if (type == "image" || type == "rect" || type == "ellipse") {
        if (type == "image") {
            CheckKeys(node, {"type", "x", "y", "rotation", "color", "width", "height", "image"}, where);
            a.image = Required<std::string>(node, "image", where);
        } else {
            CheckKeys(node, {"type", "x", "y", "rotation", "color", "width", "height"}, where);
        }
        const float width = Required<float>(node, "width", where), height = Required<float>(node, "height", where);
        a.vertices = type == "ellipse" ? Ellipse(width, height) : Box(width, height);
        // An image keeps `triangles` empty because Draw sends it as a textured quad, going by its
        // `image` name.
        if (type != "image") a.triangles = type == "rect" ? Fan(4) : Fan(a.vertices.size());
    } else {
        Fail(where, "unknown attachment type \"" + type + "\" (image, rect, ellipse or polygon)");
    }
    // Placed in the bone: turned, then moved.
    const float turn = Field<float>(node, "rotation", 0, where) * std::numbers::pi_v<float> / 180;
    const Vec2 at{Field<float>(node, "x", 0, where), Field<float>(node, "y", 0, where)};
    const float c = std::cos(turn), s = std::sin(turn);
    // With a rotation of 90, x 5 and y 0, the corner (1, 0) turns to (0, 1) and lands at (5, 1).
    // Moving first would swing the offset round the bone as well.
    for (Vec2& v : a.vertices) v = Vec2{c * v.x - s * v.y, s * v.x + c * v.y} + at;
    return a;
}

// The curve shapes the way from this key to the next one, so on the last key it is checked but has
// no effect.
Easing ReadCurve(const nlohmann::json& key, const std::string& where) {
    const std::string name = Field<std::string>(key, "curve", "linear", where);
    const Easing easing = FindEasing(name);
    if (!easing) Fail(where, "unknown curve \"" + name + "\"");
    return easing;
}

// `previous` is the time of the key before, or 0 for the first. Equal times pass, which allows a
// sudden jump: KeyAt takes the later of the two keys.
float ReadTime(const nlohmann::json& key, float previous, const std::string& where) {
    const float time = Required<float>(key, "time", where);
    if (time < 0) Fail(where, "\"time\" must not be negative");
    if (time < previous) Fail(where, "keys must be in time order");
    return time;
}

// A timeline's keys; `value` reads the value of one key.
template <class T, class ReadValue>
Keyframes<T> ReadKeys(const nlohmann::json& keys, std::initializer_list<std::string_view> known,
                      const std::string& where, ReadValue value) {
    if (!keys.is_array()) Fail(where, "must be an array of keys");
    Keyframes<T> read;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys are counted from 1 in messages, so index 0 is reported as "key 1".
        const std::string at = where + ": key " + std::to_string(i + 1);
        CheckKeys(keys[i], known, at);
        const float time = ReadTime(keys[i], read.empty() ? 0 : read.back().time, at);
        read.push_back({time, value(keys[i], at), ReadCurve(keys[i], at)});
    }
    return read;
}

// Takes the result of FindBone or FindSlot, where -1 means not found, so that no negative index
// gets into the data.
int Index(int found, std::string_view kind, std::string_view name, const std::string& where) {
    if (found < 0) Fail(where, "no " + std::string(kind) + " named " + Quoted(name));
    return found;
}

template <class Keys>
float LastTime(const Keys& keys) {
    // Relies on the keys being in time order. 0 for an empty list is neutral when the largest is
    // taken, as times are not negative.
    return keys.empty() ? 0 : keys.back().time;
}

// The skeleton's bones, slots and skins must be complete, as names are checked against them.
// `last` gathers the latest key or event time, which then sets or checks the duration.
AnimationData ReadAnimation(const SkeletonData& skeleton, const std::string& name, const nlohmann::json& node) {
    const std::string where = "animation " + Quoted(name);
    CheckKeys(node, {"duration", "bones", "slots", "events"}, where);
    AnimationData a;
    a.name = name;
    float last = 0;

    for (const auto& [boneName, timelines] : ObjectAt(node, "bones", where).items()) {
        const std::string at = where + ": bone " + Quoted(boneName);
        CheckKeys(timelines, {"translate", "rotate", "scale"}, at);
        BoneTimeline t{.bone = Index(skeleton.FindBone(boneName), "bone", boneName, at)};
        // `fallback` fills in an axis that a key leaves out, with the value that changes nothing:
        // 0 for an offset and 1 for a factor. A scale key with only x 2 doubles the width and
        // keeps the setup height. It is captured by value because the inner lambda outlives this
        // call.
        auto point = [](float fallback) {
            return [fallback](const nlohmann::json& key, const std::string& keyWhere) {
                return Vec2{Field<float>(key, "x", fallback, keyWhere), Field<float>(key, "y", fallback, keyWhere)};
            };
        };
        if (timelines.contains("translate"))
            t.translate = ReadKeys<Vec2>(timelines["translate"], {"time", "x", "y", "curve"}, at + ": translate", point(0));
        if (timelines.contains("scale"))
            t.scale = ReadKeys<Vec2>(timelines["scale"], {"time", "x", "y", "curve"}, at + ": scale", point(1));
        if (timelines.contains("rotate"))
            t.rotate = ReadKeys<float>(timelines["rotate"], {"time", "angle", "curve"}, at + ": rotate",
                                       [](const nlohmann::json& key, const std::string& keyWhere) {
                                           return Required<float>(key, "angle", keyWhere);
                                       });
        last = std::max({last, LastTime(t.translate), LastTime(t.rotate), LastTime(t.scale)});
        a.bones.push_back(std::move(t));
    }

    for (const auto& [slotName, timelines] : ObjectAt(node, "slots", where).items()) {
        const std::string at = where + ": slot " + Quoted(slotName);
        CheckKeys(timelines, {"color", "attachment"}, at);
        SlotTimeline t{.slot = Index(skeleton.FindSlot(slotName), "slot", slotName, at)};
        if (timelines.contains("color"))
            t.color = ReadKeys<Color>(timelines["color"], {"time", "color", "curve"}, at + ": color",
                                      [](const nlohmann::json& key, const std::string& keyWhere) {
                                          return Required<Color>(key, "color", keyWhere);
                                      });
        // Attachment keys have no curve, since names cannot be blended: each holds until the next
        // one. That is why they are read here and not by ReadKeys.
        const nlohmann::json& keys = ArrayAt(timelines, "attachment", at);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string keyWhere = at + ": attachment key " + std::to_string(i + 1);
            CheckKeys(keys[i], {"time", "name"}, keyWhere);
            AttachmentKey key{ReadTime(keys[i], LastTime(t.attachment), keyWhere), {}};
            // Hiding a slot has to be written as null, so that a forgotten name is not taken for
            // it. Null leaves `key.name` empty, which Skeleton::Apply turns into no attachment.
            if (!keys[i].contains("name")) Fail(keyWhere, "\"name\" is missing (null shows nothing)");
            if (!keys[i]["name"].is_null()) key.name = Required<std::string>(keys[i], "name", keyWhere);
            if (!skeleton.HasAttachment(t.slot, key.name)) Fail(keyWhere, "no skin has an attachment " + Quoted(key.name) + " for this slot");
            t.attachment.push_back(std::move(key));
        }
        last = std::max({last, LastTime(t.color), LastTime(t.attachment)});
        a.slots.push_back(std::move(t));
    }

    const nlohmann::json& events = ArrayAt(node, "events", where);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string at = where + ": event " + std::to_string(i + 1);
        CheckKeys(events[i], {"time", "name"}, at);
        // Events may stand in any order in the file, unlike keys, so only the sign is checked
        // here.
        const float time = Required<float>(events[i], "time", at);
        if (time < 0) Fail(at, "\"time\" must not be negative");
        a.events.push_back({Required<std::string>(events[i], "name", at), time});
    }
    // Playhead searches the events by time and needs them sorted. The stable sort keeps events of
    // equal time in file order, which is then the order listeners hear them in.
    std::stable_sort(a.events.begin(), a.events.end(), [](const Event& x, const Event& y) { return x.time < y.time; });
    last = std::max(last, LastTime(a.events));

    // With the last key at 1.2 and an event at 1.5 the duration defaults to 1.5. An authored 2
    // leaves half a second after the event, while 1 fails, as the playhead would not reach the
    // event.
    a.duration = Field<float>(node, "duration", last, where);
    if (a.duration < last) Fail(where, "\"duration\" is shorter than its last key or event");
    return a;
}

}  // namespace

// Returns the index, or -1 when there is none. Parse also calls it while the list is still
// growing, and then it sees only the bones read so far.
int SkeletonData::FindBone(std::string_view boneName) const {
    const auto it = std::find_if(bones.begin(), bones.end(), [&](const BoneData& b) { return b.name == boneName; });
    return it == bones.end() ? -1 : static_cast<int>(it - bones.begin());
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    const auto it = std::find_if(slots.begin(), slots.end(), [&](const SlotData& s) { return s.name == slotName; });
    return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

const SkinData* SkeletonData::FindSkin(std::string_view skinName) const {
    const auto it = std::find_if(skins.begin(), skins.end(), [&](const SkinData& s) { return s.name == skinName; });
    return it == skins.end() ? nullptr : &*it;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    const auto it = animations.find(animationName);
    return it == animations.end() ? nullptr : &it->second;
}

// The given skin comes first and the default skin fills its gaps, so a skin need hold only what
// differs. When `skin` is the default itself it is merely searched twice. `slot` must be a valid
// index, and the pointer returned is into this data.
const Attachment* SkeletonData::FindAttachment(const SkinData& skin, int slot, std::string_view attachmentName) const {
    for (const SkinData* s : {&skin, &skins.front()}) {
        const auto& attachments = s->slots[slot];
        if (const auto it = attachments.find(attachmentName); it != attachments.end()) return &it->second;
    }
    return nullptr;
}

// One skin having the name is enough, so a name that passes here can still be null from
// FindAttachment for a different skin. An empty name means no attachment and passes.
bool SkeletonData::HasAttachment(int slot, std::string_view attachmentName) const {
    return attachmentName.empty() || std::any_of(skins.begin(), skins.end(), [&](const SkinData& skin) {
               return skin.slots[slot].contains(attachmentName);
           });
}

SkeletonData SkeletonData::Parse(const nlohmann::json& root, std::string name) {
    CheckKeys(root, {"bones", "slots", "skins", "animations"}, "");
    SkeletonData s;
    s.name = std::move(name);

    for (const auto& node : ArrayAt(root, "bones", "")) {
        const std::string boneName = Required<std::string>(node, "name", "a bone");
        const std::string where = "bone " + Quoted(boneName);
        CheckKeys(node, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, where);
        // The bone joins the list only at the end of this pass, so neither this check nor the
        // parent lookup can find the bone itself.
        if (s.FindBone(boneName) >= 0) Fail(where, "there is another bone of that name");
        BoneData b{.name = boneName};
        if (node.contains("parent")) {
            const std::string parent = Required<std::string>(node, "parent", where);
            // Looking only among earlier bones rules out cycles and gives the order that
            // UpdateWorldTransforms needs to work in a single pass.
            b.parent = s.FindBone(parent);
            if (b.parent < 0) Fail(where, "its parent " + Quoted(parent) + " must be an earlier bone");
        }
        b.x = Field<float>(node, "x", 0, where);
        b.y = Field<float>(node, "y", 0, where);
        b.rotation = Field<float>(node, "rotation", 0, where);
        b.scaleX = Field<float>(node, "scaleX", 1, where);
        b.scaleY = Field<float>(node, "scaleY", 1, where);
        s.bones.push_back(std::move(b));
    }

    for (const auto& node : ArrayAt(root, "slots", "")) {
        const std::string slotName = Required<std::string>(node, "name", "a slot");
        const std::string where = "slot " + Quoted(slotName);
        CheckKeys(node, {"name", "bone", "color", "attachment"}, where);
        if (s.FindSlot(slotName) >= 0) Fail(where, "there is another slot of that name");
        const std::string bone = Required<std::string>(node, "bone", where);
        // File order is kept, and it is the order in which Draw hands the slots to the draw list.
        s.slots.push_back({slotName, Index(s.FindBone(bone), "bone", bone, where), Field<Color>(node, "color", Color{}, where),
                           Field<std::string>(node, "attachment", "", where)});
    }

    const nlohmann::json& skins = ObjectAt(root, "skins", "");
    // The default skin has to be at the front, where FindAttachment looks for its fallback. It is
    // added even when the file does not name it, and the loop below leaves it out so that it is
    // not there twice.
    s.skins.push_back({"default", {}});
    for (const auto& [skinName, slots] : skins.items())
        if (skinName != "default") s.skins.push_back({skinName, {}});
    for (SkinData& skin : s.skins) {
        // Done before the `continue`, so that a skin absent from the file also has a map for every
        // slot; lookups index this list without checking its size.
        skin.slots.resize(s.slots.size());
        const auto node = skins.find(skin.name);
        if (node == skins.end()) continue;
        const std::string where = "skin " + Quoted(skin.name);
        if (!node->is_object()) Fail(where, "must be an object of slots");
        for (const auto& [slotName, attachments] : node->items()) {
            const std::string at = where + ": slot " + Quoted(slotName);
            const int slot = Index(s.FindSlot(slotName), "slot", slotName, at);
            if (!attachments.is_object()) Fail(at, "must be an object of attachments by name");
            for (const auto& [attachmentName, attachment] : attachments.items())
                skin.slots[slot].emplace(attachmentName, ReadAttachment(attachment, at + ": attachment " + Quoted(attachmentName)));
        }
    }
    // Setup attachments can be checked only now, when all skins are read. A slot without one
    // passes, as its name is empty.
    for (std::size_t i = 0; i < s.slots.size(); ++i)
        if (!s.HasAttachment(static_cast<int>(i), s.slots[i].attachment))
            Fail("slot " + Quoted(s.slots[i].name), "no skin has its attachment " + Quoted(s.slots[i].attachment));

    // Animations come last because ReadAnimation looks up bones, slots and attachments in `s`.
    for (const auto& [animationName, node] : ObjectAt(root, "animations", "").items())
        s.animations.emplace(animationName, ReadAnimation(s, animationName, node));
    return s;
}

}  // namespace engine
