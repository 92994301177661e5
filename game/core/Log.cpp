/*
 * Wraps a line in colour and size tags and hands it to the engine's logger; Plain takes such tags
 * off again.
 */
#include "game/core/Log.h"

#include "engine/Engine.h"

#include <array>

std::string_view Log::Color(ColorType color) {
    static constexpr std::array<std::string_view, 7> tags = {
        "<color=green>", "<color=red>",    "<color=blue>", "<color=lightblue>",
        "<color=aqua>",  "<color=yellow>", "<color=white>",
    };
    // A value outside the enum makes at() throw instead of reading past the table, whose order
    // must follow ColorType.
    return tags.at(static_cast<std::size_t>(color));
}

std::string Log::Format(std::string_view text, ColorType color) {
    std::string line;
    // The tags add 37 characters for green and 41 for light blue; append still grows the string if
    // the reserve falls short.
    line.reserve(text.size() + 40);
    line.append(Color(color)).append(size).append(text).append("</size></color>");
    return line;
}

// Peels tags from both ends until none is left, so "<color=red><size=12>Hi</size></color>" gives
// "Hi". Tags inside the text stay, but ones at its very start or end go too. An opening tag
// without '>' is kept, which also ends the loop.
std::string Log::Plain(std::string_view line) {
    while ((line.starts_with("<color=") || line.starts_with("<size=")) && line.find('>') != line.npos)
        line.remove_prefix(line.find('>') + 1);
    while (line.ends_with("</color>") || line.ends_with("</size>")) line.remove_suffix(line.size() - line.rfind('<'));
    return std::string(line);
}

void Log::Show(std::string_view text, ColorType color) { engine::Engine::Current().logger().Write(Format(text, color)); }
