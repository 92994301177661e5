#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// How an image fills its rectangle. Simple: the sprite stretched over it. Sliced: stretched,
// its border kept at its own width (a frame, a panel); one sprite pixel is one unit of the
// widget's own space. Filled: only the share fillAmount of it is shown (an HP bar, a cooldown).
enum class ImageType { Simple, Sliced, Filled };
// Which share a filled image shows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture in the UI: a sprite tinted by `color`, or without a sprite a rectangle of the
// colour (a dimmed background, a flash over the screen).
class Image final : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // 0..1

    // Sizes its rectangle to the sprite's own size in pixels.
    void SetNativeSize();

    void DrawWidget(const WidgetDraw& draw) const override;
    // Fields: "sprite" (resource path), "imageType" ("Simple", "Sliced", "Filled"), "fillMethod"
    // ("Horizontal", "Vertical", "Radial360"), "fillAmount", and "color", "raycastTarget".
    void ReadFields(const TemplateFields& fields) override;

private:
    void DrawSliced(const WidgetDraw& draw, Color shown) const;
    void DrawFilled(const WidgetDraw& draw, Color shown) const;
    void DrawRadial(const WidgetDraw& draw, Color shown, float amount) const;
};

}  // namespace engine
