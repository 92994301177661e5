#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

// Headless runs: nothing is drawn (so nothing is gathered either); every drawable still keeps
// its state for tests to read. It stands for a screen of the reference size unless told another
// (a replay takes the size of the window the run was recorded in).
class NullRenderDevice final : public RenderDevice {
public:
    bool draws() const override { return false; }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void DrawFrame(const DrawList&, const FrameView&) override {}
    void Resize(int width, int height) {
        m_width = width;
        m_height = height;
    }

private:
    int m_width = static_cast<int>(ScreenLayout::kReferenceWidth);
    int m_height = static_cast<int>(ScreenLayout::kReferenceHeight);
};

}  // namespace engine
