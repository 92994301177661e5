#pragma once

#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

class Camera;
class Drawable;
class RenderDevice;

// The engine's drawing pass, at the end of each frame: the drawables that are active and
// enabled (they register themselves) add their shapes to one draw list, which is sorted and
// drawn through the main camera by the device. A device that draws nothing skips it all.
class Renderer {
public:
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    // In the order they were enabled: the submission order among equal sorting keys.
    const std::vector<Drawable*>& drawables() const { return m_drawables; }

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // The first active camera tagged "MainCamera"; null when there is none.
    Camera* mainCamera() const;

    void Render(RenderDevice& device);
    // Asks every registered drawable for its shapes, sorted; Render does this itself.
    void Gather();
    // The last gathered frame.
    const DrawList& frame() const { return m_frame; }

private:
    std::vector<Drawable*> m_drawables;
    std::vector<Camera*> m_cameras;
    DrawList m_frame;
};

}  // namespace engine
