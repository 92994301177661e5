#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// How a sprite fills its drawn size. Simple: the sprite at its own size (`size` unused).
// Sliced: stretched to `size`, its border kept at its own width (a bar whose fill grows).
// Tiled: repeated over `size` from its top-left corner (a rope, a strip of background).
enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws a sprite at its transform, hanging from the sprite's pivot, tinted by `color`.
class SpriteRenderer final : public Drawable {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;  // mirrored about the pivot
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size;  // drawn size in world units, for Sliced and Tiled
    // Optional: its image replaces the sprite's texture (same rectangle), and its offset
    // scrolls the image in Simple and Tiled drawing. A Simple sprite whose material has the
    // float "_HalftoneFade" is shown through a halftone screen: round dots, one per cell of
    // about 32 sprite pixels, each showing its own part of the image. At 15 or below nothing
    // shows; as the value climbs the dots grow, the top row first and the bottom row last,
    // until from 50 up they fill their cells and the sprite shows whole (a wipe from the top).
    std::shared_ptr<Material> material;

    // The size it is drawn at.
    Vec2 drawnSize() const { return drawMode == SpriteDrawMode::Simple ? sprite.size() : size; }

    void Draw(DrawList& list) const override;
    // Fields: "sprite" (resource path), "color", "flipX", "flipY", "drawMode" ("Simple",
    // "Sliced", "Tiled"), "size" (default: the sprite's size), "material" (resource path),
    // and the sorting fields.
    void ReadFields(const TemplateFields& fields) override;

private:
    void DrawSliced(DrawList& list, const Texture* texture, const LocalFrame& frame, Vec2 min) const;
    void DrawHalftone(DrawList& list, const Texture* texture, const LocalFrame& frame, Vec2 min, float fade) const;
};

}  // namespace engine
