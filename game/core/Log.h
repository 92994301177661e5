#pragma once

#include <string>
#include <string_view>

// Debug lines of the game, wrapped in a colour tag: green marks flow, red failures, yellow
// analytics and state diagnostics, blue pauses, white the save path.
class Log {
public:
    enum class ColorType { Green = 0, Red = 1, Blue = 2, LightBlue = 3, Aqua = 4, Yellow = 5, White = 6 };

    static constexpr std::string_view size = "<size=12>";

    static std::string_view Color(ColorType color);
    // Writes colour tag + "<size=12>" + text + "</size></color>".
    static void Show(std::string_view text, ColorType color);
    static std::string Format(std::string_view text, ColorType color);
    // A logged line without its colour and size tags.
    static std::string Plain(std::string_view line);
};
