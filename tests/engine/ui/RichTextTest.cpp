// Rich text as the game's labels write it: colours by name and hex, sizes, bold, line breaks;
// anything else stays in the text as it stands.

#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace engine {
// Checks how label text is cut into spans of one style each. A table pairs each text with the
// spans expected from it, written as text, colour, size, bold and whether the span starts a line.
// PrintTo makes a mismatch readable in the test output; it has to live in the namespace of
// TextSpan, where GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const TextSpan& s, std::ostream* out) {
    *out << (s.startsLine ? "\\n" : "") << "\"" << s.text << "\"";
    if (s.color)
        *out << " rgba(" << s.color->r << ", " << s.color->g << ", " << s.color->b << ", " << s.color->a << ")";
    if (s.size) *out << " size " << *s.size;
    if (s.bold) *out << " bold";
}
}  // namespace engine

namespace {

using engine::Color;
using engine::TextSpan;

const Color kRed{1, 0, 0, 1};
// The tag's green is half strength, 128 of 255, not the full channel.
const Color kGreen{0, 128 / 255.0f, 0, 1};
const Color kPink{1, 0x12 / 255.0f, 0xEC / 255.0f, 1};

TEST(RichTextTest, TagsAndLineBreaksMakeSpans) {
    struct Case {
        const char* text;
        std::vector<TextSpan> spans;
    };
    // A line break is dropped from the text and marks the next span instead, which keeps the open
    // colour. A closing tag returns to the style around it: in a, b, c the last span is red again.
    // Eight hex digits carry the alpha last, so 80 becomes 128 / 255.
    const Case cases[] = {
        {"Lv. 3", {{"Lv. 3"}}},
        {"", {{""}}},
        {"<color=green> + 12</color>", {{" + 12", kGreen}}},
        {"HP <color=red>3</color>/5", {{"HP "}, {"3", kRed}, {"/5"}}},
        {"<color=#FF12EC>NÍVEL\nDE PERSONAGEM 2</color>\nDESBLOQUEADO",
         {{"NÍVEL", kPink}, {"DE PERSONAGEM 2", kPink, {}, false, true}, {"DESBLOQUEADO", {}, {}, false, true}}},
        {"<color=#ff000080>half</color>", {{"half", Color{1, 0, 0, 128 / 255.0f}}}},
        {"<size=12><color=red>log</color></size>", {{"log", kRed, 12.0f}}},
        {"<b>x<color=red>y</color></b>z", {{"x", {}, {}, true}, {"y", kRed, {}, true}, {"z"}}},
        {"<color=red>a<color=green>b</color>c</color>", {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
        {"a\n\nb", {{"a"}, {"", {}, {}, false, true}, {"b", {}, {}, false, true}}},
        {"a\n", {{"a"}, {"", {}, {}, false, true}}},
        // Not tags: kept as written.
        {"<i>x</i>", {{"<i>x</i>"}}},
        {"<color=puce>x</color>", {{"<color=puce>x</color>"}}},
        {"<color=#12>x", {{"<color=#12>x"}}},
        {"</b>x", {{"</b>x"}}},
        {"1 < 2 > 0", {{"1 < 2 > 0"}}},
        {"<size=big>x", {{"<size=big>x"}}},
        {"open <b", {{"open <b"}}},
    };
    // Reused for all the cases, so the parser must replace the old spans rather than add to them.
    std::vector<TextSpan> spans;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::ParseRichText(c.text, spans);
        EXPECT_EQ(spans, c.spans);
    }
}

// Only the line break has a meaning here; tags come out as ordinary characters.
TEST(RichTextTest, PlainTextKeepsTagsAndBreaksLines) {
    std::vector<TextSpan> spans;
    engine::ParsePlainText("<b>a</b>\nb", spans);
    EXPECT_EQ(spans, (std::vector<TextSpan>{{"<b>a</b>"}, {"b", {}, {}, false, true}}));
}

}  // namespace
