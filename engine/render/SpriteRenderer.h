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
    // scrolls the image in Simple and Tiled drawing.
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
};

}  // namespace engine
