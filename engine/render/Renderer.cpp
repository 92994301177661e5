/*
 * Collects the frame's shapes and hands them to a device. Render settles the view from the main
 * camera, Gather refills the one draw list kept between frames, and the device then draws it.
 * Drawables and cameras are held as plain pointers, not owned, so each must be removed before it
 * is destroyed.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace engine {

void Renderer::Add(Drawable& drawable) { m_drawables.push_back(&drawable); }

void Renderer::Remove(Drawable& drawable) { std::erase(m_drawables, &drawable); }

void Renderer::AddCamera(Camera& camera) { m_cameras.push_back(&camera); }

void Renderer::RemoveCamera(Camera& camera) { std::erase(m_cameras, &camera); }

Camera* Renderer::mainCamera() const {
    for (Camera* camera : m_cameras)
        if (camera->IsAlive() && camera->gameObject().CompareTag(Camera::kMainCameraTag)) return camera;
    return nullptr;
}

void Renderer::Gather(const ScreenLayout& layout) {
    m_frame.Clear();
    // Draw must not add or remove drawables, as that would invalidate this loop.
    for (const Drawable* drawable : m_drawables)
        if (drawable->IsAlive()) drawable->Draw(m_frame);
    if (m_screenPass) m_screenPass->DrawScreen(m_frame, layout);
    // Sorting comes last so that it takes in the screen pass's shapes too.
    m_frame.Sort();
}

void Renderer::Render(RenderDevice& device) {
    if (!device.draws()) return;
    FrameView view{ScreenLayout(device.width(), device.height())};
    view.referenceToScreen = view.layout.referenceToScreen();
    if (const Camera* camera = mainCamera()) {
        view.hasCamera = true;
        view.background = camera->backgroundColor;
        // World to reference first, then reference to window pixels.
        view.worldToScreen = camera->WorldToReference().Then(view.referenceToScreen);
        m_frame.SetView(camera->view(), view.worldToScreen.scale.x);
    } else {
        m_frame.SetView({}, 0);
    }
    Gather(view.layout);
    device.DrawFrame(m_frame, view);
}

}  // namespace engine
