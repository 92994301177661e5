#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Logger;

// Text in the game's font (SDL2_ttf), rasterised into textures of white text on clear
// ground, to be tinted when drawn. The first font file draws every letter it has; a letter it
// lacks comes from the next file that has it. A string at one size is rasterised once and
// shared while anything shows it, so text that does not change costs nothing per frame.
// SDL2_ttf starts on the first text asked for: a headless run that draws nothing never opens
// a font.
class Fonts {
public:
    // NanumGothic Bold has Hangul and most Latin accents; DejaVu Sans Bold has the rest of
    // Latin-1 (the Portuguese ã and õ among them).
    static std::vector<std::filesystem::path> DefaultFiles() {
        return {"/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
                "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    }

    Fonts(std::vector<std::filesystem::path> files, Logger& log) : m_files(std::move(files)), m_log(log) {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Null for empty text, and when no font can be opened (each failure reported once,
    // naming the file).
    std::shared_ptr<const Texture> Render(std::string_view text, int pixelSize);

private:
    // The fonts that opened, in order of preference, at this size.
    const std::vector<TTF_Font*>& FontsFor(int pixelSize);

    std::vector<std::filesystem::path> m_files;
    Logger& m_log;
    bool m_started = false;
    std::vector<bool> m_unusable;  // per file: reported, not tried again
    std::map<int, std::vector<TTF_Font*>> m_fonts;
    std::map<int, std::map<std::string, std::weak_ptr<const Texture>, std::less<>>> m_texts;
    int m_madeSinceSweep = 0;
};

}  // namespace engine
