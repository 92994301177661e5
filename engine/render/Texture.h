#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The drawing device's own copy of a texture (an SDL texture, for instance). What it holds is
// the device's business; it is released with the texture.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
};

// An image: its size in pixels and its pixels on the CPU, for tests and tools to read. The
// device makes its own copy the first time the texture is drawn and keeps it here, so an image
// is uploaded once however often it is drawn. An image read from a file knows its size at once
// but paints its pixels the first time they are asked for, so a run that draws nothing
// (headless, most tests) never pays for them; and once the device has its copy they go again.
//
// Pixels: width x height 32-bit values 0xAARRGGBB (SDL_PIXELFORMAT_ARGB8888), top row first,
// with straight (not premultiplied) alpha.
class Texture {
public:
    Texture(std::string name, int width, int height, std::vector<std::uint32_t> pixels)
        : m_name(std::move(name)), m_width(width), m_height(height), m_pixels(std::move(pixels)) {
        FindOpaque();
    }
    // `paint` gives the width x height pixels when they are first needed.
    Texture(std::string name, int width, int height, std::function<std::vector<std::uint32_t>()> paint)
        : m_name(std::move(name)), m_width(width), m_height(height), m_paint(std::move(paint)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The resource path it was loaded from ("Sprites/UI/InGame/ingame_character_hp_bar"), or
    // a description for made textures (text, placeholders).
    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<std::uint32_t>& pixels() const {
        if (m_pixels.empty() && m_paint) {
            m_pixels = m_paint();
            FindOpaque();
        }
        return m_pixels;
    }
    std::uint32_t PixelAt(int x, int y) const { return pixels()[static_cast<std::size_t>(y) * m_width + x]; }
    // No pixel lets anything through: drawn untinted, it needs no blending (much cheaper).
    bool opaque() const {
        if (!m_opaqueKnown) pixels();
        return m_opaque;
    }
    // Lets the pixels go once a device holds its own copy: an image read from a file paints
    // them again if they are asked for later. A texture made from pixels keeps them.
    void ReleasePixels() const {
        if (m_paint) std::vector<std::uint32_t>().swap(m_pixels);
    }

    // The device copy made by `owner`, or null when that device has none yet.
    DeviceTexture* deviceTexture(const void* owner) const { return m_deviceOwner == owner ? m_device.get() : nullptr; }
    void SetDeviceTexture(const void* owner, std::unique_ptr<DeviceTexture> copy) const {
        m_deviceOwner = owner;
        m_device = std::move(copy);
    }

private:
    void FindOpaque() const {
        m_opaque = std::all_of(m_pixels.begin(), m_pixels.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
        m_opaqueKnown = true;
    }

    std::string m_name;
    int m_width;
    int m_height;
    mutable std::vector<std::uint32_t> m_pixels;
    mutable std::function<std::vector<std::uint32_t>()> m_paint;
    mutable bool m_opaque = false;
    mutable bool m_opaqueKnown = false;
    mutable const void* m_deviceOwner = nullptr;
    mutable std::unique_ptr<DeviceTexture> m_device;
};

}  // namespace engine
