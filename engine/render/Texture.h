#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The drawing device's own copy of a texture (an SDL texture, for instance). What it holds is
// the device's business; it is released with the texture.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
};

// An image: its size in pixels and its pixels on the CPU, kept so that tests and tools can
// read them. The device makes its own copy the first time the texture is drawn and keeps it
// here, so an image is uploaded once however often it is drawn.
//
// Pixels: width x height 32-bit values 0xAARRGGBB (SDL_PIXELFORMAT_ARGB8888), top row first,
// with straight (not premultiplied) alpha.
class Texture {
public:
    Texture(std::string name, int width, int height, std::vector<std::uint32_t> pixels)
        : m_name(std::move(name)),
          m_width(width),
          m_height(height),
          m_pixels(std::move(pixels)),
          m_opaque(std::all_of(m_pixels.begin(), m_pixels.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; })) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The resource path it was loaded from ("Sprites/UI/InGame/ingame_character_hp_bar"), or
    // a description for made textures (text, placeholders).
    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }
    std::uint32_t PixelAt(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    // No pixel lets anything through: drawn untinted, it needs no blending (much cheaper).
    bool opaque() const { return m_opaque; }

    // The device copy made by `owner`, or null when that device has none yet.
    DeviceTexture* deviceTexture(const void* owner) const { return m_deviceOwner == owner ? m_device.get() : nullptr; }
    void SetDeviceTexture(const void* owner, std::unique_ptr<DeviceTexture> copy) const {
        m_deviceOwner = owner;
        m_device = std::move(copy);
    }

private:
    std::string m_name;
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
    bool m_opaque;
    mutable const void* m_deviceOwner = nullptr;
    mutable std::unique_ptr<DeviceTexture> m_device;
};

}  // namespace engine
