#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

// Where the text stands against its transform's position (it is centred vertically).
enum class TextAlignment { Left, Center, Right };

// One line of text in the world (damage numbers, the HP on a status bar), tinted by `color`.
// `fontSize` is the font's size in world units. The text is rasterised at the size it is
// seen in the window, so it stays sharp in any window; once per change of text, size or zoom.
class TextRenderer final : public Drawable {
public:
    std::string text;
    Color color;
    float fontSize = 0.5f;
    TextAlignment alignment = TextAlignment::Center;

    // The texture that shows the current text, rasterised for the last frame's zoom; null for
    // empty text. Made on demand (when drawn, or asked for here) and kept while it fits.
    const Texture* texture() const;

    void Draw(DrawList& list) const override;
    // Fields: "text", "color", "fontSize", "alignment" ("Left", "Center", "Right"), and the
    // sorting fields.
    void ReadFields(const TemplateFields& fields) override;

private:
    // Window pixels per unit of its own space: before it is first drawn, a likely guess.
    mutable float m_pixelsPerUnit = 100;
    // What the texture was made for.
    mutable std::string m_shownText;
    mutable int m_shownPixels = 0;
    mutable std::shared_ptr<const Texture> m_texture;
};

}  // namespace engine
