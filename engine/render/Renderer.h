#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/ScreenLayout.h"

#include <vector>

namespace engine {

class Camera;
class Drawable;
class RenderDevice;

// What draws over the world in window pixels (the UI): asked after the drawables, each frame
// that is drawn, with the window's layout.
class ScreenPass {
public:
    virtual void DrawScreen(DrawList& list, const ScreenLayout& layout) = 0;

protected:
    ~ScreenPass() = default;
};

// The engine's drawing pass, at the end of each frame: the drawables that are active and
// enabled (they register themselves) add their shapes to one draw list, which is sorted and
// drawn through the main camera by the device, with the screen pass (the UI) over it. A
// device that draws nothing skips it all.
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

    void SetScreenPass(ScreenPass* pass) { m_screenPass = pass; }

    void Render(RenderDevice& device);
    // Asks every registered drawable and the screen pass (for a window of this layout) for
    // their shapes, sorted; Render does this itself.
    void Gather(const ScreenLayout& layout = ScreenLayout(static_cast<int>(ScreenLayout::kReferenceWidth),
                                                          static_cast<int>(ScreenLayout::kReferenceHeight)));
    // The last gathered frame.
    const DrawList& frame() const { return m_frame; }

private:
    std::vector<Drawable*> m_drawables;
    std::vector<Camera*> m_cameras;
    ScreenPass* m_screenPass = nullptr;
    DrawList m_frame;
};

}  // namespace engine
