#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

// Headless runs: nothing is drawn (so nothing is gathered either); every drawable still keeps
// its state for tests to read.
class NullRenderDevice final : public RenderDevice {
public:
    bool draws() const override { return false; }
    int width() const override { return static_cast<int>(ScreenLayout::kReferenceWidth); }
    int height() const override { return static_cast<int>(ScreenLayout::kReferenceHeight); }
    void DrawFrame(const DrawList&, const FrameView&) override {}
};

}  // namespace engine
