/*
 * Turns a label's string into textured quads in three steps: parsing it into spans, laying the
 * spans out as rasterised runs, and drawing those runs. DrawWidget drives the steps in that order,
 * because Layout reads whatever spans are stored and does not parse them itself. The results are
 * kept in mutable members filled from const methods, so drawing one label from two threads at once
 * would race. A zero m_laidScale is how the parsing step tells the drawing step that the runs no
 * longer match the spans.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/render/Fonts.h"
#include "engine/render/JsonEnum.h"

#include <algorithm>
#include <cmath>

namespace engine {

// nlohmann's json finds this by argument-dependent lookup, so it has to stay in TextAnchor's
// namespace.
void from_json(const nlohmann::json& j, TextAnchor& anchor) {
    static constexpr std::pair<TextAnchor, const char*> names[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
    EnumFromJson(j, anchor, names);
}

const std::vector<TextSpan>& Text::spans() const {
    if (!m_parsed || text != m_parsedText || richText != m_parsedRich) {
        m_parsedText = text;
        m_parsedRich = richText;
        m_parsed = true;
        if (richText)
            ParseRichText(text, m_spans);
        else
            ParsePlainText(text, m_spans);
        // Runs point at spans by index, so they are stale after a new parse even if the scale is
        // unchanged.
        m_laidScale = 0;
    }
    return m_spans;
}

// Each span rasterised at its size in window pixels, side by side; a line is as tall as its
// tallest span (an empty one as its font), and spans of a line stand on its bottom.
void Text::Layout(float pixelScale) const {
    m_laidScale = pixelScale;
    m_laidFontSize = fontSize;
    m_runs.clear();
    m_lineWidths.clear();
    Fonts& fonts = Engine::Current().fonts();
    float lineTop = 0, lineHeight = 0, x = 0;
    std::size_t lineStart = 0;
    auto endLine = [&] {
        for (std::size_t i = lineStart; i < m_runs.size(); ++i)
            m_runs[i].top = lineTop + lineHeight - static_cast<float>(m_runs[i].texture->height());
        m_lineWidths.push_back(x);
        lineTop += lineHeight;
        lineHeight = x = 0;
        lineStart = m_runs.size();
    };
    for (std::size_t i = 0; i < m_spans.size(); ++i) {
        const TextSpan& span = m_spans[i];
        if (span.startsLine) endLine();
        const int pixels = static_cast<int>(std::lround(span.size.value_or(fontSize) * pixelScale));
        // An empty span is rendered as a space just to give its line a height; it adds no run.
        auto texture = fonts.Render(span.text.empty() ? std::string_view(" ") : std::string_view(span.text), pixels);
        if (!texture) continue;
        lineHeight = std::max(lineHeight, static_cast<float>(texture->height()));
        if (span.text.empty()) continue;
        // A 48 pixel span shifts by 2.4, rounded to 2. The shift is part of the width, so the next
        // span starts clear of the second copy.
        const float shift = span.bold ? std::max(1.0f, std::round(static_cast<float>(pixels) / 20)) : 0;
        const float width = static_cast<float>(texture->width()) + shift;
        m_runs.push_back({std::move(texture), i, static_cast<int>(m_lineWidths.size()), x, 0, shift});
        x += width;
    }
    endLine();
    m_blockHeight = lineTop;
}

void Text::DrawWidget(const WidgetDraw& draw) const {
    if (text.empty()) return;
    spans();
    // Colour and alignment are applied while drawing, so changing them needs no new layout.
    if (draw.pixelScale != m_laidScale || fontSize != m_laidFontSize) Layout(draw.pixelScale);
    // Relies on TextAnchor being declared row by row: LowerCenter is 7, which gives row 2 and
    // column 1.
    const auto anchor = static_cast<int>(alignment);
    const int row = anchor / 3, column = anchor % 3;  // 0 upper/left, 1 middle/centre, 2 lower/right
    const UiRect& r = draw.rect;
    // Half the row is the share of spare height above the block: 100 high with a block of 40 puts
    // a middle row 30 down. Rounding keeps the texels on whole pixels.
    const float top = std::round(r.min.y + (r.size().y - m_blockHeight) * static_cast<float>(row) / 2);
    for (const Run& run : m_runs) {
        const TextSpan& span = m_spans[run.span];
        // A span's own colour replaces the label's, but its alpha is multiplied by the label's, so
        // fading the label fades coloured spans too.
        const Color shown = span.color
                                ? Tinted({span.color->r, span.color->g, span.color->b, span.color->a * color.a}, draw)
                                : DrawnColor(draw);
        const float lineWidth = m_lineWidths[static_cast<std::size_t>(run.line)];
        const float left = std::round(r.min.x + (r.size().x - lineWidth) * static_cast<float>(column) / 2);
        const Vec2 at{left + run.x, top + run.top};
        const Vec2 size{static_cast<float>(run.texture->width()), static_cast<float>(run.texture->height())};
        draw.Quad({at, at + size}, run.texture.get(), {0, 0}, {1, 1}, shown);
        if (run.boldShift > 0)
            draw.Quad({{at.x + run.boldShift, at.y}, at + size + Vec2{run.boldShift, 0}}, run.texture.get(), {0, 0},
                      {1, 1}, shown);
    }
}

void Text::ReadFields(const TemplateFields& fields) {
    Graphic::ReadFields(fields);
    fields.Read("text", text);
    fields.Read("fontSize", fontSize);
    fields.Read("alignment", alignment);
    fields.Read("richText", richText);
}

}  // namespace engine
