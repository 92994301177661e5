#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

// Where the text stands against its transform's position (it is centred vertically).
enum class TextAlignment { Left, Center, Right };

// One line of text in the world (damage numbers, the HP on a status bar), tinted by `color`.
// `fontSize` is the font's size in world units; the text is rasterised at kPixelsPerUnit
// pixels per unit, once per change of text or size.
class TextRenderer final : public Drawable {
public:
    static constexpr float kPixelsPerUnit = 100;

    std::string text;
    Color color;
    float fontSize = 0.5f;
    TextAlignment alignment = TextAlignment::Center;

    // The texture that shows the current text; null for empty text. Made on demand (when
    // drawn, or asked for here) and kept while the text and size stay the same.
    const Texture* texture() const;

    void Draw(DrawList& list) const override;
    // Fields: "text", "color", "fontSize", "alignment" ("Left", "Center", "Right"), and the
    // sorting fields.
    void ReadFields(const TemplateFields& fields) override;

private:
    // What the texture was made for.
    mutable std::string m_shownText;
    mutable int m_shownPixels = 0;
    mutable std::shared_ptr<const Texture> m_texture;
};

}  // namespace engine
