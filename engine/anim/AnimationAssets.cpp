/*
 * Loads skeletons and animator controllers from JSON content and shares each one among all who ask
 * for the same path. Both public methods go through one template that handles lookup, reading,
 * parsing and error reports; they differ in the map they use and in a parse step that also fetches
 * the images the data names. Those are filled in before the result becomes const, so users get
 * finished, read-only data.
 */
#include "engine/anim/AnimationAssets.h"

#include "engine/anim/AuthoredJson.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Logger.h"
#include "engine/render/Sprites.h"


namespace engine {

template <class T, class Parse>
std::shared_ptr<const T> AnimationAssets::Load(std::map<std::string, std::shared_ptr<const T>, std::less<>>& loaded,
                                               std::string_view resourcePath, std::string_view kind, Parse parse) {
    // A null entry counts as found too: a path that failed gives null again without another read
    // or log message.
    if (const auto it = loaded.find(resourcePath); it != loaded.end()) return it->second;
    // Makes the entry, null for now, ahead of all that can fail; each failure below just leaves it
    // so. The reference stays valid even if parsing adds further entries, because a std::map does
    // not move its elements.
    std::shared_ptr<const T>& result = loaded[std::string(resourcePath)];
    const auto file = m_content.Find(resourcePath, {".json"});
    if (!file) {
        m_log.Error("no " + std::string(kind) + " \"" + std::string(resourcePath) + "\" (looked for " +
                    (m_content.root() / (std::string(resourcePath) + ".json")).string() + ")");
        return nullptr;
    }
    std::string problem;
    const auto text = ReadContentFile(*file, problem);
    if (!text) {
        m_log.Error(file->string() + ": " + problem);
        return nullptr;
    }
    try {
        // The assignment happens only when parsing has succeeded, so an exception cannot leave a
        // half-built asset in the map.
        result = std::make_shared<const T>(parse(nlohmann::json::parse(*text)));
    } catch (const nlohmann::json::exception& e) {
        // Also catches JSON errors thrown inside the parse step, such as a value of the wrong
        // type, not just bad syntax.
        m_log.Error(file->string() + ": not valid JSON: " + e.what());
    } catch (const authored::Mistake& e) {
        m_log.Error(file->string() + ": " + e.what());
    }
    return result;
}

// Attachments without an image name are passed over and keep the texture they were parsed with.
std::shared_ptr<const SkeletonData> AnimationAssets::Skeleton(std::string_view resourcePath) {
    return Load(m_skeletons, resourcePath, "skeleton", [&](const nlohmann::json& root) {
        SkeletonData data = SkeletonData::Parse(root, std::string(resourcePath));
        for (SkinData& skin : data.skins)
            for (auto& attachments : skin.slots)
                for (auto& [name, attachment] : attachments)
                    if (!attachment.image.empty()) attachment.texture = m_sprites.LoadTexture(attachment.image);
        return data;
    });
}

// States without a clip have no frames to fill in and are skipped; for the others each frame's
// path is turned into its sprite here, once, and not during playback.
std::shared_ptr<const AnimatorController> AnimationAssets::Controller(std::string_view resourcePath) {
    return Load(m_controllers, resourcePath, "animator controller", [&](const nlohmann::json& root) {
        AnimatorController controller = AnimatorController::Parse(root, std::string(resourcePath), m_behaviours);
        for (AnimatorState& state : controller.states)
            if (state.clip)
                for (FrameClip::Frame& frame : state.clip->frames) frame.sprite = m_sprites.Load(frame.path);
        return controller;
    });
}

}  // namespace engine
