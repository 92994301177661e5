#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/StateBehaviourRegistry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ContentStore;
class Logger;
class Sprites;

// The animation files, each read once and shared: skeletons ("Skeleton/Gate") and animator
// controllers ("Animators/Hero"). A missing or bad file is reported once, naming the file and
// the problem, and gives null. Also the state behaviours that controllers may name.
class AnimationAssets {
public:
    AnimationAssets(ContentStore& content, Sprites& sprites, Logger& log)
        : m_content(content), m_sprites(sprites), m_log(log) {}

    std::shared_ptr<const SkeletonData> Skeleton(std::string_view resourcePath);
    std::shared_ptr<const AnimatorController> Controller(std::string_view resourcePath);

    // Fill before the controllers that name the behaviours are loaded.
    StateBehaviourRegistry& behaviours() { return m_behaviours; }

private:
    // The file's JSON handed to `parse`; null (reported) when that fails.
    template <class T, class Parse>
    std::shared_ptr<const T> Load(std::map<std::string, std::shared_ptr<const T>, std::less<>>& loaded,
                                  std::string_view resourcePath, std::string_view kind, Parse parse);

    ContentStore& m_content;
    Sprites& m_sprites;
    Logger& m_log;
    StateBehaviourRegistry m_behaviours;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> m_skeletons;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m_controllers;
};

}  // namespace engine
