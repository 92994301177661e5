/*
 * Loads sound clips by resource path and keeps them for later calls. Load answers from its map
 * first; otherwise it finds the file and hands it to RenderRecipe for JSON or DecodeWav for the
 * rest. Both report failure as null with a reason, which Load logs with the file's path.
 */
#include "engine/audio/AudioClips.h"

#include "engine/audio/SynthRecipe.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Logger.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <cstring>

namespace engine {

namespace {

// Decodes a WAV file and converts it to the mixing format; null on failure, with the reason.
std::shared_ptr<AudioClip> DecodeWav(const std::string& file, std::string& problem) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        problem = SDL_GetError();
        return nullptr;
    }
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, AudioClip::kChannels,
                          AudioClip::kRate) < 0) {
        problem = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate result,
    // len_mult times the input. Mono 16-bit sound at 22050 Hz, for example, grows about fourfold:
    // twice for the rate and twice for the second channel.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    // len_cvt holds the converted size only if a conversion ran; otherwise the bytes were already
    // in the mixing format and keep their length.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(samples));
}

// Renders a synthesis recipe; null on failure, with the reason.
std::shared_ptr<AudioClip> RenderRecipe(const std::filesystem::path& file, std::string& problem) {
    const auto text = ReadContentFile(file, problem);
    if (!text) return nullptr;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        problem = error.what();
        return nullptr;
    }
    auto recipe = SynthRecipe::Read(json, problem);
    if (!recipe) return nullptr;
    // The frame count is read before the recipe is moved into the lambda; inside the call below,
    // the order of the arguments would not be fixed. The samples themselves are rendered only when
    // the clip is first asked for them.
    const std::size_t frames = recipe->frames();
    return std::make_shared<AudioClip>(frames, [recipe = std::move(*recipe)] { return recipe.Render(); });
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Load(std::string_view resourcePath) {
    if (auto it = m_loaded.find(resourcePath); it != m_loaded.end()) return it->second;
    const auto file = m_content.Find(resourcePath, {".json", ".wav"});
    if (!file) return nullptr;
    std::string problem;
    const bool recipe = file->extension() == ".json";
    auto clip = recipe ? RenderRecipe(*file, problem) : DecodeWav(file->string(), problem);
    // A failure is not stored, so each later call for this path tries the file again and logs
    // again if it still fails.
    if (!clip) {
        m_log.Error(file->string() + (recipe ? ": bad sound recipe: " : ": cannot decode sound: ") + problem);
        return nullptr;
    }
    clip->name = std::string(resourcePath);
    m_loaded.emplace(std::string(resourcePath), clip);
    return clip;
}

}  // namespace engine
