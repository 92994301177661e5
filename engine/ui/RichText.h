#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of a label drawn alike. Without a colour or size of its own it takes the label's.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool startsLine = false;  // a line break comes before it

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The spans of a rich text: <color=NAME>, <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// <size=N> ... </size>, <b> ... </b>, nested, and line breaks ("\n"). Anything that is not one
// of these tags, and a closing tag with nothing open, stays in the text as written, so a
// mistake shows on screen. An empty line is an empty span. `into` is cleared first (and keeps
// its capacity).
void ParseRichText(std::string_view text, std::vector<TextSpan>& into);
// The text as one plain span per line, for a label that does not read tags.
void ParsePlainText(std::string_view text, std::vector<TextSpan>& into);

// A colour by name ("red", "lightblue", ...) or as #RRGGBB / #RRGGBBAA; none when neither.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
