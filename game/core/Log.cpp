#include "game/core/Log.h"

#include "engine/Engine.h"

#include <array>

std::string_view Log::Color(ColorType color) {
    static constexpr std::array<std::string_view, 7> tags = {
        "<color=green>", "<color=red>",    "<color=blue>", "<color=lightblue>",
        "<color=aqua>",  "<color=yellow>", "<color=white>",
    };
    return tags.at(static_cast<std::size_t>(color));
}

std::string Log::Format(std::string_view text, ColorType color) {
    std::string line;
    line.reserve(text.size() + 40);
    line.append(Color(color)).append(size).append(text).append("</size></color>");
    return line;
}

void Log::Show(std::string_view text, ColorType color) { engine::Engine::Current().logger().Write(Format(text, color)); }
