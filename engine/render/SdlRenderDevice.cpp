#include "engine/render/SdlRenderDevice.h"

#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

class SdlDeviceTexture final : public DeviceTexture {
public:
    SdlDeviceTexture(SDL_Texture* made, std::weak_ptr<bool> deviceAlive)
        : texture(made), m_deviceAlive(std::move(deviceAlive)) {}
    ~SdlDeviceTexture() override {
        // A renderer frees its textures itself when it goes.
        if (!m_deviceAlive.expired()) SDL_DestroyTexture(texture);
    }
    SdlDeviceTexture(const SdlDeviceTexture&) = delete;
    SdlDeviceTexture& operator=(const SdlDeviceTexture&) = delete;

    SDL_Texture* const texture;

private:
    std::weak_ptr<bool> m_deviceAlive;
};

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Surface* NewFrame(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, bool keepLastFrame,
                                                             std::string& problem) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        problem = SDL_GetError();
        return nullptr;
    }
    auto device = std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr, true));
    if (keepLastFrame) device->m_frame = NewFrame(device->width(), device->height());
    return device;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(int width, int height, std::string& problem) {
    SDL_Surface* frame = NewFrame(width, height);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!renderer) {
        problem = SDL_GetError();
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, frame, false));
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* frame, bool windowed)
    : m_renderer(renderer), m_frame(frame), m_windowed(windowed) {}

SdlRenderDevice::~SdlRenderDevice() {
    m_alive.reset();
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_frame);
}

int SdlRenderDevice::width() const {
    int w = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, nullptr);
    return w;
}

int SdlRenderDevice::height() const {
    int h = 0;
    SDL_GetRendererOutputSize(m_renderer, nullptr, &h);
    return h;
}

SDL_Texture* SdlRenderDevice::DeviceCopy(const Texture& texture) {
    if (auto* copy = static_cast<SdlDeviceTexture*>(texture.deviceTexture(this))) return copy->texture;
    SDL_Texture* made = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          texture.width(), texture.height());
    if (made) {
        SDL_UpdateTexture(made, nullptr, texture.pixels().data(), texture.width() * 4);
    }
    // A texture the device cannot hold is drawn as a plain shape rather than asked for again.
    texture.SetDeviceTexture(this, std::make_unique<SdlDeviceTexture>(made, m_alive));
    return made;
}

void SdlRenderDevice::DrawFrame(const DrawList& sortedItems, const FrameView& view) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    const Vec2 origin = view.layout.viewOrigin();
    const Vec2 size = view.layout.viewSize();
    const SDL_Rect clip{static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y)),
                        static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
    const Color& bg = view.background;
    SDL_SetRenderDrawColor(m_renderer, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    SDL_RenderFillRect(m_renderer, &clip);
    SDL_RenderSetClipRect(m_renderer, &clip);

    const auto& items = sortedItems.items();
    const auto& vertices = sortedItems.vertices();
    const auto& indices = sortedItems.indices();
    m_vertices.resize(vertices.size());
    m_opaque.resize(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        const DrawItem& item = items[k];
        const AxisMapping& toScreen = item.key.space == DrawSpace::World ? view.worldToScreen : view.referenceToScreen;
        bool opaque = !item.texture || item.texture->opaque();
        for (std::uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            const DrawVertex& v = vertices[i];
            const Vec2 p = toScreen.Apply(v.position);
            m_vertices[i] = {{p.x, p.y},
                             {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                             {v.uv.x, v.uv.y}};
            opaque = opaque && m_vertices[i].color.a == 255;
        }
        m_opaque[k] = opaque;
    }
    // One call per run of consecutive items with the same texture and the same need of blending.
    for (std::size_t i = 0; i < items.size();) {
        const Texture* texture = items[i].texture;
        const bool opaque = m_opaque[i];
        m_batch.clear();
        for (; i < items.size() && items[i].texture == texture && m_opaque[i] == opaque; ++i) {
            const DrawItem& item = items[i];
            if (item.key.space == DrawSpace::World && !view.hasCamera) continue;
            m_batch.insert(m_batch.end(), indices.begin() + item.firstIndex,
                           indices.begin() + item.firstIndex + item.indexCount);
        }
        if (m_batch.empty()) continue;
        const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_Texture* copy = texture ? DeviceCopy(*texture) : nullptr;
        if (copy)
            SDL_SetTextureBlendMode(copy, blend);
        else
            SDL_SetRenderDrawBlendMode(m_renderer, blend);
        SDL_RenderGeometry(m_renderer, copy, m_vertices.data(), static_cast<int>(m_vertices.size()), m_batch.data(),
                           static_cast<int>(m_batch.size()));
    }
    if (m_windowed) {
        ReadBack();
        SDL_RenderPresent(m_renderer);
    }
    m_drawn = true;
}

void SdlRenderDevice::ReadBack() {
    if (!m_frame) return;
    const int w = width();
    const int h = height();
    if (m_frame->w != w || m_frame->h != h) {
        SDL_FreeSurface(m_frame);
        m_frame = NewFrame(w, h);
        if (!m_frame) return;
    }
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_frame->pixels, m_frame->pitch);
}

bool SdlRenderDevice::SaveLastFrame(const std::filesystem::path& file, std::string& problem) const {
    const SDL_Surface* frame = lastFrame();
    if (!frame) {
        problem = "no frame has been drawn";
        return false;
    }
    if (IMG_SavePNG(const_cast<SDL_Surface*>(frame), file.c_str()) != 0) {
        problem = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
