/*
 * Moves, emits and draws short-lived particles. Play reseeds the emitter and restarts its cycle;
 * Update ages the living particles, then works out how many new ones are due from the rate and the
 * bursts. Both create them through Emit, at the object's current position, so the maxParticles cap
 * holds for bursts and rate alike. Draw reads the same list and changes nothing.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/render/Sprites.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

void from_json(const nlohmann::json& j, FloatRange& range) {
    if (j.is_number())
        range = {j.get<float>(), j.get<float>()};
    else
        range = {detail::Element(j, 0), detail::Element(j, 1)};
}

// Both keys are required: at() throws when one is absent.
void from_json(const nlohmann::json& j, ParticleSystem::Burst& burst) {
    burst = {j.at("time").get<float>(), j.at("count").get<int>()};
}

namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleSystem::Play() {
    m_random = Random(static_cast<std::uint32_t>(Random::Get().Range(0, std::numeric_limits<int>::max())));
    m_emitting = true;
    m_cycleTime = 0;
    m_owed = 0;
    // Update takes a burst only when its time lies after the start of the stretch, so one at time
    // 0 would be missed by the first frame and is emitted here.
    for (const Burst& burst : bursts)
        if (burst.time <= 0) Emit(burst.count);
}

void ParticleSystem::Stop() { m_emitting = false; }

void ParticleSystem::Clear() { m_particles.clear(); }

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // The dead go before anything is emitted: this frees their places under maxParticles and keeps
    // age / lifetime below 1 in Draw.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_emitting) return;

    // Bursts whose time falls within this frame's stretch of the cycle, wrapping if looping.
    const float from = m_cycleTime;
    float to = from + dt;
    // Without looping, only what is left of the cycle counts: with duration 1, from 0.9 and dt
    // 0.2, that is 0.1 s.
    m_owed += rateOverTime * (loop ? dt : std::min(dt, duration - from));
    auto burstsBetween = [this](float a, float b) {
        for (const Burst& burst : bursts)
            if (burst.time > a && burst.time <= b) Emit(burst.count);
    };
    if (to < duration) {
        burstsBetween(from, to);
    } else {
        burstsBetween(from, duration);
        if (loop) {
            // With the same numbers a looping frame covers (0.9, 1], then the bursts at time 0,
            // then (0, 0.1]. The floor of 1e-3 keeps fmod from dividing by zero.
            to = std::fmod(to - duration, std::max(duration, 1e-3f));
            for (const Burst& burst : bursts)
                if (burst.time <= 0) Emit(burst.count);
            burstsBetween(0, to);
        } else {
            m_emitting = false;
        }
    }
    m_cycleTime = to;
    // Only whole particles leave: at 20 a second and 0.02 s a frame, 0.4 is owed each time, so the
    // third frame emits one and carries 0.2 over.
    const int due = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Emit(int count) {
    const Vec2 origin = transform().position().xy();
    // Particles over the cap are dropped, not put off to a later frame.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        constexpr float kRadians = std::numbers::pi_v<float> / 180;
        const float angle = (direction + m_random.Range(-spread / 2, spread / 2)) * kRadians;
        const float place = m_random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        // The square root spreads particles evenly over the disc: a draw of 0.25 lands at half the
        // radius, whose circle holds a quarter of the area.
        const float distance = radius * std::sqrt(m_random.value());
        const float speed = m_random.Range(startSpeed.min, startSpeed.max);
        Particle p;
        p.position = origin + Vec2{std::cos(place), std::sin(place)} * distance;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.lifetime = std::max(1e-3f, m_random.Range(startLifetime.min, startLifetime.max));
        p.size = m_random.Range(startSize.min, startSize.max);
        m_particles.push_back(p);
    }
}

void ParticleSystem::Draw(DrawList& list) const {
    const Texture* texture = sprite.texture.get();
    const Vec2 uvMin = sprite ? sprite.uvMin() : Vec2{};
    const Vec2 uvMax = sprite ? sprite.uvMax() : Vec2{};
    for (const Particle& p : m_particles) {
        const float t = p.age / p.lifetime;
        // Size 0.2 with endSize 0.5 is 0.15 across at half life, so half is 0.075.
        const float half = p.size * (1 + (endSize - 1) * t) / 2;
        const Vec2 min{p.position.x - half, p.position.y - half};
        const Vec2 max{p.position.x + half, p.position.y + half};
        list.AddQuad(key(), texture, {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}, uvMin, uvMax,
                     Mix(startColor, endColor, t));
    }
}

void ParticleSystem::ReadFields(const TemplateFields& fields) {
    Drawable::ReadFields(fields);
    fields.Read("duration", duration);
    fields.Read("loop", loop);
    fields.Read("playOnAwake", playOnAwake);
    fields.Read("rateOverTime", rateOverTime);
    fields.Read("bursts", bursts);
    fields.Read("maxParticles", maxParticles);
    fields.Read("startLifetime", startLifetime);
    fields.Read("startSpeed", startSpeed);
    fields.Read("startSize", startSize);
    fields.Read("direction", direction);
    fields.Read("spread", spread);
    fields.Read("radius", radius);
    fields.Read("gravity", gravity);
    fields.Read("startColor", startColor);
    fields.Read("endColor", endColor);
    fields.Read("endSize", endSize);
    Engine::Current().sprites().ReadSprite(fields, "sprite", sprite);
}

}  // namespace engine
