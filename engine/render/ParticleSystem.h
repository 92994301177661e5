#pragma once

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

// A value drawn anew for each particle, evenly between min and max. In content: a number
// (always that value) or [min, max].
struct FloatRange {
    float min = 0;
    float max = 0;
};

// Short bursts of small sparks and puffs. While playing it emits particles for `duration`
// seconds (over and over when looping): `rateOverTime` a second, plus each burst's count when
// its time comes. A particle leaves from within `radius` of the object, in a direction within
// `spread` degrees around `direction` (degrees, 90 = up), falls by `gravity`, and fades from
// its start colour and size to the end ones over its lifetime. Particles live in the world:
// moving the object does not drag the ones already out.
//
// The same seed gives the same particles: each play draws its own seed from the engine's
// random source once, so particles never disturb the game's other random draws.
class ParticleSystem final : public Drawable {
public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 0;
    };
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0;
    };

    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays each time it is enabled
    float rateOverTime = 0;
    std::vector<Burst> bursts;
    int maxParticles = 100;
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{1, 1};
    FloatRange startSize{0.1f, 0.1f};
    float direction = 90;
    float spread = 360;
    float radius = 0;
    Vec2 gravity;  // world units per second per second
    Color startColor;
    Color endColor{1, 1, 1, 0};
    float endSize = 1;  // times the start size, at the end of a particle's life
    Sprite sprite;      // empty: plain squares

    void Play();  // starts a new cycle (the particles already out stay)
    void Stop();  // stops emitting; the particles out live their lives
    void Clear();
    bool isEmitting() const { return m_emitting; }
    // Emitting, or particles still alive.
    bool isPlaying() const { return m_emitting || !m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }

    void OnEnable() override;
    void Update() override;
    void Draw(DrawList& list) const override;
    // Fields: the public values above by their names ("startLifetime" and the other ranges
    // as a number or [min, max]; "bursts" as [{"time": 0, "count": 10}]; "sprite" a resource
    // path), and the sorting fields.
    void ReadFields(const TemplateFields& fields) override;

private:
    void Emit(int count);

    std::vector<Particle> m_particles;
    Random m_random{0};
    bool m_emitting = false;
    float m_cycleTime = 0;
    float m_owed = 0;  // particles due from the rate but not yet whole
};

}  // namespace engine
