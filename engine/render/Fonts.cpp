/*
 * Turns a string into a texture in steps: look for a live one made before, get the fonts at that
 * size, cut the string into runs that one font can draw, then rasterise the runs and join them on
 * a baseline. Open fonts are kept per size until the object goes, while textures are held only
 * weakly, so the caller's pointer decides how long one lives.
 */
#include "engine/render/Fonts.h"

#include "engine/core/Logger.h"
#include "engine/render/SurfaceTexture.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

namespace {

// Texts that nothing shows any more are forgotten after this many new ones.
constexpr int kSweepEvery = 64;

// The code point starting at text[at], and where the next one starts. A malformed byte
// stands for itself, so a bad string still draws something.
Uint32 NextCodePoint(std::string_view text, std::size_t& at) {
    // `at` must be below the text's size on entry; at least one byte is taken, which is what ends
    // the loop in SplitByFont.
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits: for the bytes C3 A9, C3 & 1F gives 3, and 3 <<
    // 6 | 29 gives E9 (all hex), the letter é.
    Uint32 code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra && at < text.size(); ++i)
        code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return code;
}

// One stretch of text drawn with one font.
struct Run {
    TTF_Font* font;
    std::string text;
};

// Splits the text where the font that has its letters changes.
std::vector<Run> SplitByFont(std::string_view text, const std::vector<TTF_Font*>& fonts) {
    std::vector<Run> runs;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const Uint32 code = NextCodePoint(text, at);
        const auto has = std::find_if(fonts.begin(), fonts.end(), [&](TTF_Font* f) { return TTF_GlyphIsProvided32(f, code); });
        // A letter that no font has goes to the first one, so `fonts` must not be empty; Render
        // checks that.
        TTF_Font* font = has != fonts.end() ? *has : fonts.front();
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        runs.back().text.append(text.substr(start, at - start));
    }
    return runs;
}

// The runs side by side on one baseline.
SDL_Surface* DrawRuns(const std::vector<Run>& runs) {
    if (runs.size() == 1) return TTF_RenderUTF8_Blended(runs[0].font, runs[0].text.c_str(), {255, 255, 255, 255});
    std::vector<SDL_Surface*> drawn;
    int width = 0, ascent = 0, descent = 0;
    for (const Run& run : runs) {
        drawn.push_back(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), {255, 255, 255, 255}));
        // The failed run's null stays as the last entry, so the loop below goes by `drawn`, not
        // `runs`, and still frees the surfaces before it.
        if (!drawn.back()) break;
        width += drawn.back()->w;
        ascent = std::max(ascent, TTF_FontAscent(run.font));
        descent = std::max(descent, drawn.back()->h - TTF_FontAscent(run.font));
    }
    SDL_Surface* line = drawn.back() ? SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888)
                                     : nullptr;
    SDL_Rect at{0, 0, 0, 0};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (line && drawn[i]) {
            // With ascents of 20 and 24 the first run starts 4 rows down, which puts both
            // baselines at row 24.
            at.y = ascent - TTF_FontAscent(runs[i].font);
            // Copies the pixels alpha and all; blending onto the clear line would darken the
            // letters' soft edges.
            SDL_SetSurfaceBlendMode(drawn[i], SDL_BLENDMODE_NONE);
            SDL_BlitSurface(drawn[i], nullptr, line, &at);
            at.x += drawn[i]->w;
        }
        SDL_FreeSurface(drawn[i]);
    }
    return line;
}

}  // namespace

Fonts::~Fonts() {
    for (auto& [size, fonts] : m_fonts)
        for (TTF_Font* font : fonts) TTF_CloseFont(font);
    if (m_started) TTF_Quit();
}

const std::vector<TTF_Font*>& Fonts::FontsFor(int pixelSize) {
    if (auto it = m_fonts.find(pixelSize); it != m_fonts.end()) return it->second;
    // The entry exists before any file is tried, so a size at which none opens keeps its empty
    // list and is not tried again.
    std::vector<TTF_Font*>& fonts = m_fonts[pixelSize];
    if (!m_started) {
        if (TTF_Init() != 0) {
            m_log.Error(std::string("text cannot be drawn: SDL_ttf: ") + TTF_GetError());
            m_unusable.assign(m_files.size(), true);
        }
        m_started = true;
        m_unusable.resize(m_files.size());
    }
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        if (m_unusable[i]) continue;
        if (TTF_Font* font = TTF_OpenFont(m_files[i].c_str(), pixelSize)) {
            fonts.push_back(font);
        } else {
            m_unusable[i] = true;
            m_log.Error("font " + m_files[i].string() + " cannot be used: " + TTF_GetError());
        }
    }
    return fonts;
}

std::shared_ptr<const Texture> Fonts::Render(std::string_view text, int pixelSize) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    auto& texts = m_texts[pixelSize];
    if (auto it = texts.find(text); it != texts.end())
        if (auto shared = it->second.lock()) return shared;
    const auto& fonts = FontsFor(pixelSize);
    if (fonts.empty()) return nullptr;

    const std::string key(text);
    SDL_Surface* drawn = DrawRuns(SplitByFont(text, fonts));
    auto texture = drawn ? TextureFromSurface("text \"" + key + "\"", drawn) : nullptr;
    SDL_FreeSurface(drawn);
    if (!texture) {
        m_log.Error("text \"" + key + "\" cannot be drawn: " + SDL_GetError());
        return nullptr;
    }

    // Expired entries still hold their strings until this sweep. It removes texts but no sizes, so
    // the reference `texts` stays valid for the insertion below.
    if (++m_madeSinceSweep >= kSweepEvery) {
        m_madeSinceSweep = 0;
        for (auto& [size, byText] : m_texts) std::erase_if(byText, [](const auto& entry) { return entry.second.expired(); });
    }
    texts[key] = texture;
    return texture;
}

}  // namespace engine
