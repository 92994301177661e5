/*
 * Sends each line to whichever of terminal, file and capture are switched on. Only terminal output
 * goes through ToTerminal; the file and the capture keep the tags as written. Error and Alert both
 * build on Write.
 */
#include "engine/core/Logger.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {

void Logger::Write(std::string_view line) {
    if (m_terminal) {
        const std::string shown = ToTerminal(line);
        std::fwrite(shown.data(), 1, shown.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    // Flushed line by line, so lines already written do not wait in the stream's buffer if the
    // program ends abruptly.
    if (m_file.is_open()) m_file << line << '\n' << std::flush;
    if (m_capture) m_captured.emplace_back(line);
}

void Logger::Error(std::string_view text) { Write("<color=red>" + std::string(text) + "</color>"); }

void Logger::Alert(std::string_view line) {
    Write(line);
    // With the terminal on, Write has already shown the line, so a second copy would be a
    // duplicate.
    if (m_terminal) return;
    const std::string shown = ToTerminal(line);
    std::fprintf(stderr, "%s\n", shown.c_str());
}

bool Logger::OpenFile(const std::string& path) {
    // Truncates, so the contents of an existing file are lost.
    m_file.open(path, std::ios::out | std::ios::trunc);
    return m_file.is_open();
}

// Searches only lines written while capture was on, one at a time and with their tags, so a text
// spanning two lines is not found.
bool Logger::Contains(std::string_view text) const {
    return std::any_of(m_captured.begin(), m_captured.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Makes a single pass that replaces or drops known tags and copies the rest:
// "<color=red>Hi</color>" becomes the red code, "Hi" and the reset code.
std::string Logger::ToTerminal(std::string_view line) {
    static const std::map<std::string_view, std::string_view> ansi = {
        {"green", "\033[32m"}, {"red", "\033[31m"},   {"blue", "\033[34m"},   {"lightblue", "\033[94m"},
        {"aqua", "\033[36m"},  {"yellow", "\033[33m"}, {"white", "\033[97m"},
    };
    std::string out;
    out.reserve(line.size() + 8);
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == '<') {
            const std::size_t close = line.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = line.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    auto it = ansi.find(tag.substr(6));
                    // An unknown colour adds no code, but its tag is still removed.
                    out += it != ansi.end() ? it->second : std::string_view{};
                    i = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    out += "\033[0m";
                    i = close + 1;
                    continue;
                }
                if (tag.starts_with("size=") || tag == "/size") {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached by a '<' that opens no known tag or has no '>', so "a<b" comes out
        // unchanged.
        out += line[i++];
    }
    return out;
}

}  // namespace engine
