// Renders the game's sound recipes to WAV files and prints, per clip, its length, peak and
// loudness, so that authors can hear a recipe and keep the clips matched.
//
//   render_sound <content folder> <output folder> [clip name...]   (all of Sound/ by default)
//
// A bad argument or a folder that cannot be used ends it with a message and exit code 2.

#include "engine/audio/AudioClips.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Logger.h"
#include "engine/platform/CommandLine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool WriteWav(const std::filesystem::path& file, const engine::AudioClip& clip) {
    const auto put = [](std::ofstream& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * sizeof(std::int16_t));
    constexpr std::uint32_t kFrameBytes = engine::AudioClip::kChannels * sizeof(std::int16_t);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4), put(out, 36 + dataBytes, 4), out.write("WAVEfmt ", 8);
    put(out, 16, 4), put(out, 1, 2), put(out, engine::AudioClip::kChannels, 2), put(out, engine::AudioClip::kRate, 4);
    put(out, engine::AudioClip::kRate * kFrameBytes, 4), put(out, kFrameBytes, 2), put(out, 16, 2);
    out.write("data", 4), put(out, dataBytes, 4);
    for (std::int16_t sample : clip.samples()) put(out, static_cast<std::uint16_t>(sample), 2);
    out.close();
    return !out.fail();
}

double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768); }

// The RMS of the loudest 50 ms, which is what the ear compares between short clips.
double LoudestWindow(const std::vector<std::int16_t>& samples) {
    constexpr std::size_t kWindow = engine::AudioClip::kRate / 20 * engine::AudioClip::kChannels;
    double loudest = 0;
    for (std::size_t from = 0; from < samples.size(); from += kWindow / 2) {
        const std::size_t to = std::min(samples.size(), from + kWindow);
        double energy = 0;
        for (std::size_t i = from; i < to; ++i) energy += static_cast<double>(samples[i]) * samples[i];
        loudest = std::max(loudest, std::sqrt(energy / static_cast<double>(kWindow)));
    }
    return loudest;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content, output;
    std::vector<std::string> names;
    CLI::App app{"Renders the game's sound recipes to WAV files and prints their length, peak and loudness"};
    // Checked after parsing, so that a flag it does not know is what a refusal names first.
    app.add_option("content", content, "Folder of the game's content");
    app.add_option("output", output, "Folder the WAV files are written to (made if missing)");
    app.add_option("clips", names, "Clip names (default: every recipe under Sound/)");
    if (const auto exitCode = engine::ParseCommandLine(app, argc, argv)) return *exitCode;
    if (output.empty()) {
        std::fprintf(stderr, "usage: render_sound <content folder> <output folder> [clip name...]\n");
        return 2;
    }
    const std::filesystem::path sounds = std::filesystem::path(content) / "Sound";
    if (!std::filesystem::is_directory(sounds)) {
        std::fprintf(stderr, "render_sound: %s is not a content folder (it has no Sound folder)\n", content.c_str());
        return 2;
    }
    std::error_code error;
    if (names.empty())
        for (const auto& entry : std::filesystem::directory_iterator(sounds, error))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    if (error) {
        std::fprintf(stderr, "render_sound: cannot list %s: %s\n", sounds.c_str(), error.message().c_str());
        return 2;
    }
    std::sort(names.begin(), names.end());
    std::filesystem::create_directories(output, error);
    if (error) {
        std::fprintf(stderr, "render_sound: cannot make the output folder %s: %s\n", output.c_str(),
                     error.message().c_str());
        return 2;
    }

    engine::Logger log;
    engine::ContentStore store(content, log);
    engine::AudioClips clips(store, log);
    double renderSeconds = 0;
    int failures = 0;
    std::printf("%-28s %8s %8s %8s %8s %9s\n", "clip", "length s", "peak dB", "RMS dB", "loud dB", "seam step");
    for (const std::string& name : names) {
        const auto started = std::chrono::steady_clock::now();
        const auto clip = clips.Load("Sound/" + name);
        renderSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!clip || clip->samples().empty()) {
            ++failures;
            continue;
        }
        double peak = 0, energy = 0;
        for (std::int16_t s : clip->samples()) {
            peak = std::max(peak, std::abs(static_cast<double>(s)));
            energy += static_cast<double>(s) * s;
        }
        const auto& s = clip->samples();
        // The jump from the last frame back to the first, as a looping player would hear it.
        const int seam = std::max(std::abs(s[0] - s[s.size() - 2]), std::abs(s[1] - s[s.size() - 1]));
        std::printf("%-28s %8.3f %8.1f %8.1f %8.1f %9d\n", name.c_str(), clip->length(), Decibels(peak),
                    Decibels(std::sqrt(energy / static_cast<double>(s.size()))), Decibels(LoudestWindow(s)), seam);
        const std::filesystem::path wav = std::filesystem::path(output) / (name + ".wav");
        if (!WriteWav(wav, *clip)) {
            std::fprintf(stderr, "render_sound: cannot write %s\n", wav.c_str());
            ++failures;
        }
    }
    std::printf("rendered %zu clips in %.3f s\n", names.size() - static_cast<std::size_t>(failures), renderSeconds);
    return failures ? 1 : 0;
}
