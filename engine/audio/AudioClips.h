#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ContentStore;
class Logger;

// Sound clips from the content store ("Sound/돌문" -> content/Sound/돌문.json, a synthesis
// recipe rendered on first load, or else content/Sound/돌문.wav), in the mixing format. A loaded
// clip is kept; a missing or broken one is looked for again next time.
class AudioClips {
public:
    AudioClips(ContentStore& content, Logger& log) : m_content(content), m_log(log) {}

    std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);

private:
    ContentStore& m_content;
    Logger& m_log;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_loaded;
};

}  // namespace engine
