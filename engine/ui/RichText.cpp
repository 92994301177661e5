/*
 * Splits label text into spans of one style and line. Both parsers feed a SpanBuilder, which
 * gathers text in m_current and pushes it out when the style changes or the line ends. Finish must
 * come last, or the text still gathered is lost.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00ffff},     {"black", 0x000000},   {"blue", 0x0000ff},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},  {"grey", 0x808080},   {"lightblue", 0xadd8e6},
    {"lime", 0x00ff00},     {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500},   {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff},    {"yellow", 0xffff00},
};

Color FromBytes(std::uint32_t rgb, std::uint32_t alpha = 0xff) {
    // The mask lets callers pass a value with higher bytes still in it.
    auto channel = [](std::uint32_t byte) { return static_cast<float>(byte & 0xff) / 255.0f; };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), channel(alpha)};
}

std::string_view Unquoted(std::string_view value) {
    // Only a matching pair is stripped; a lone quote stays and makes the value fail to parse.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Builds the spans while the tags open and close.
class SpanBuilder {
public:
    explicit SpanBuilder(std::vector<TextSpan>& spans) : m_spans(spans) { m_spans.clear(); }

    void Append(std::string_view text) { m_current.text.append(text); }
    void LineBreak() {
        // A line without a span gets an empty one, but a line whose text was already pushed out by
        // a closing tag gets no extra.
        if (!m_current.text.empty() || !m_lineHasSpan) Flush();
        // Set after Flush, which clears it, so the mark goes to the next span.
        m_current.startsLine = true;
        m_lineHasSpan = false;
    }
    // Applies a tag; false when it is not one (or closes nothing open).
    bool Tag(std::string_view tag) {
        if (tag == "b") return Change([&] { ++m_bold; });
        if (tag == "/b") return m_bold > 0 && Change([&] { --m_bold; });
        if (tag == "/color") return !m_colors.empty() && Change([&] { m_colors.pop_back(); });
        if (tag == "/size") return !m_sizes.empty() && Change([&] { m_sizes.pop_back(); });
        if (tag.starts_with("color=")) {
            const auto color = ParseColor(Unquoted(tag.substr(6)));
            return color && Change([&] { m_colors.push_back(*color); });
        }
        if (tag.starts_with("size=")) {
            const std::string_view number = Unquoted(tag.substr(5));
            float size = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
            // The whole value must be a number above zero, so "12px" and "0" leave the tag in the
            // text.
            return error == std::errc{} && end == number.data() + number.size() && size > 0 &&
                   Change([&] { m_sizes.push_back(size); });
        }
        return false;
    }
    void Finish() {
        // Gives empty text one empty span, and a text ending in a line break an empty last line.
        if (!m_current.text.empty() || !m_lineHasSpan) Flush();
    }

private:
    // Pushes out the text gathered so far in its old style, then takes the new style from the tops
    // of the stacks, so closing an inner colour brings back the outer one. With no text gathered,
    // m_current keeps its startsLine mark for the text after the tag. Returns true so that Tag can
    // chain it after its conditions.
    template <class F>
    bool Change(F&& change) {
        if (!m_current.text.empty()) Flush();
        change();
        m_current.color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
        m_current.size = m_sizes.empty() ? std::nullopt : std::optional(m_sizes.back());
        m_current.bold = m_bold > 0;
        return true;
    }
    void Flush() {
        m_spans.push_back(m_current);
        m_current.text.clear();
        m_current.startsLine = false;
        m_lineHasSpan = true;
    }

    std::vector<TextSpan>& m_spans;
    TextSpan m_current;
    bool m_lineHasSpan = false;
    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
    int m_bold = 0;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
        std::uint32_t value = 0;
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data() + 1, end, value, 16);
        // Refuses a value with a stray character, such as "#12zz56", where parsing stops early.
        if (error != std::errc{} || at != end) return std::nullopt;
        // For "#ff800080" the shift leaves ff8000 as the colour, and the low byte 80 gives an
        // alpha of about 0.5.
        return text.size() == 7 ? FromBytes(value) : FromBytes(value >> 8, value);
    }
    for (const auto& [name, rgb] : kNamedColors)
        if (text == name) return FromBytes(rgb);
    return std::nullopt;
}

void ParseRichText(std::string_view text, std::vector<TextSpan>& into) {
    SpanBuilder spans(into);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = text.find_first_of("<\n", at);
        // Without a further match, next is npos and substr takes all the rest.
        spans.Append(text.substr(at, next - at));
        if (next == std::string_view::npos) break;
        at = next + 1;
        if (text[next] == '\n') {
            spans.LineBreak();
            continue;
        }
        const std::size_t close = text.find('>', at);
        if (close != std::string_view::npos && spans.Tag(text.substr(at, close - at))) {
            at = close + 1;
        } else {
            // Only the "<" is taken as text and the scan resumes right after it, so in "<<b>x" the
            // first stays visible and the <b> still works.
            spans.Append("<");
        }
    }
    spans.Finish();
}

void ParsePlainText(std::string_view text, std::vector<TextSpan>& into) {
    SpanBuilder spans(into);
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find('\n', at);
        // After a final line break `at` equals the size, which substr accepts, giving an empty
        // string.
        spans.Append(text.substr(at, next - at));
        if (next == std::string_view::npos) break;
        spans.LineBreak();
        at = next + 1;
    }
    spans.Finish();
}

}  // namespace engine
