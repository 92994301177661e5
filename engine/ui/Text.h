#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where the lines of a label stand in its rectangle: vertically, then horizontally.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label in the UI: its text (rich text unless richText is off, see ParseRichText) in
// `color`, fontSize in units of its own space, placed in its rectangle by `alignment`; lines
// break only where the text says. It is rasterised at the size it has in the window, on whole
// window pixels, so it is sharp at every window size; the layout is kept until the text, the
// size or the window's scale changes, and equal strings share one texture.
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;

    // The spans of the text (cached while the text stays the same).
    const std::vector<TextSpan>& spans() const;

    void DrawWidget(const WidgetDraw& draw) const override;
    // Fields: "text", "fontSize", "alignment" ("UpperLeft" ... "LowerRight"), "richText", and
    // "color", "raycastTarget".
    void ReadFields(const TemplateFields& fields) override;

private:
    // A span rasterised: where it sits in its line, in window pixels.
    struct Run {
        std::shared_ptr<const Texture> texture;
        std::size_t span = 0;
        int line = 0;
        float x = 0;
        float top = 0;        // from the top of the block
        float boldShift = 0;  // bold: drawn twice, this far apart
    };
    void Layout(float pixelScale) const;

    mutable std::string m_parsedText;
    mutable bool m_parsedRich = true;
    mutable bool m_parsed = false;
    mutable std::vector<TextSpan> m_spans;
    // What the runs were laid out for (0: lay out again).
    mutable float m_laidScale = 0;
    mutable float m_laidFontSize = 0;
    mutable std::vector<Run> m_runs;
    mutable std::vector<float> m_lineWidths;
    mutable float m_blockHeight = 0;
};

}  // namespace engine
