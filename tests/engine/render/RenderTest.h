#pragma once

// Ground for drawing tests: a fresh engine that draws each frame into a software-rendered
// picture in memory (no window, no video driver), with a temporary content folder for images
// and templates, and its log captured.

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderDevice.h"
#include "tests/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class RenderTest : public ::testing::Test {
protected:
    // Created on first use, drawing a picture of the given size.
    engine::Engine& engine(int width = 720, int height = 1280) {
        if (!m_engine) {
            std::string problem;
            auto device = engine::SdlRenderDevice::Offscreen(width, height, problem);
            if (!device) throw std::runtime_error("no software renderer: " + problem);
            m_device = device.get();
            m_engine = std::make_unique<engine::Engine>(engine::EngineOptions{.contentRoot = m_content.path(),
                                                                              .dataDirectory = m_data.path(),
                                                                              .seed = 1,
                                                                              .renderDevice = std::move(device),
                                                                              .terminalLog = false});
            m_engine->logger().SetCapture(true);
        }
        return *m_engine;
    }
    void TearDown() override { m_engine.reset(); }

    engine::Logger& log() { return engine().logger(); }
    engine::GameObject& Create(std::string name, engine::GameObject* parent = nullptr) {
        return engine().world().CreateObject(std::move(name), parent ? &parent->transform : nullptr);
    }
    void WriteContent(std::string_view relativePath, std::string_view text) {
        enginetest::WriteFile(m_content.path() / std::filesystem::path(std::string(relativePath)), text);
    }
    // A square SVG image of one colour ("#ff0000", with an opacity).
    void WriteSquare(std::string_view resourcePath, int pixels, std::string_view fill, float opacity = 1) {
        const std::string size = std::to_string(pixels);
        WriteContent(std::string(resourcePath) + ".svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size + "\">" +
                         "<rect width=\"" + size + "\" height=\"" + size + "\" fill=\"" + std::string(fill) +
                         "\" fill-opacity=\"" + std::to_string(opacity) + "\"/></svg>");
    }
    // The main camera: at `position`, showing `orthographicSize` units above and below it.
    engine::Camera& CreateCamera(engine::Vec3 position = {}, float orthographicSize = 5,
                                 engine::Color background = {0, 0, 1, 1}) {
        engine::GameObject& object = Create("Main Camera");
        object.tag = engine::Camera::kMainCameraTag;
        object.transform.localPosition = position;
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = orthographicSize;
        camera.backgroundColor = background;
        return camera;
    }

    void RunFrame() { engine().RunFrame(1.0 / 60.0); }
    void RunFrames(int count) { engine().RunFrames(count); }

    // A pixel of the last frame as 0xAARRGGBB.
    std::uint32_t PixelAt(int x, int y) {
        const SDL_Surface* frame = m_device->lastFrame();
        if (!frame) throw std::logic_error("nothing drawn yet");
        return static_cast<const std::uint32_t*>(frame->pixels)[y * (frame->pitch / 4) + x];
    }
    engine::SdlRenderDevice& device() { return *m_device; }
    const std::filesystem::path& contentFolder() const { return m_content.path(); }

private:
    enginetest::TempDirectory m_content{"gatebound-content"};
    enginetest::TempDirectory m_data{"gatebound-data"};
    engine::SdlRenderDevice* m_device = nullptr;
    std::unique_ptr<engine::Engine> m_engine;  // last: goes before the folders
};
