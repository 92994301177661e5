// Particles: bursts and rate emission over a cycle, lifetimes, gravity, and the same particles
// for the same seed.

#include "tests/engine/render/RenderTest.h"

#include "engine/content/Instantiate.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public RenderTest {
protected:
    // The fields are spliced in after a comma, so they must hold at least one JSON member and no
    // trailing comma. The template has to be written before it is loaded.
    ParticleSystem& Spawn(std::string_view fields) {
        WriteContent("Prefabs/Sparks.json", std::string(R"({"name": "Sparks", "components": [{"type": "ParticleSystem", )") +
                                                std::string(fields) + "}]}");
        const auto source = engine().content().LoadTemplate("Prefabs/Sparks");
        return *engine::Instantiate(*source)->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenStopsPlaying) {
    ParticleSystem& sparks = Spawn(R"("duration": 0.2, "bursts": [{"time": 0, "count": 12}, {"time": 0.09, "count": 3}],
                                      "startLifetime": 0.45, "startSpeed": [1, 2], "gravity": [0, -10])");
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_EQ(sparks.particleCount(), 12);
    RunFrames(6);  // 0.1 s: past the second burst
    EXPECT_EQ(sparks.particleCount(), 15);
    RunFrames(9);  // 0.25 s: the cycle is over
    EXPECT_FALSE(sparks.isEmitting());
    EXPECT_TRUE(sparks.isPlaying());
    // Even the youngest have fallen for about 0.15 s by now: 2 - 10 * 0.15 = 0.5.
    for (const auto& p : sparks.particles()) EXPECT_LT(p.velocity.y, 1);  // at most 2 up, then falling
    RunFrames(15);  // 0.5 s: the first burst is gone
    EXPECT_EQ(sparks.particleCount(), 3);
    // 0.6 s: the second burst, born near 0.09 s, ended near 0.54 s, and with no particle left the
    // system stops playing.
    RunFrames(6);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_EQ(sparks.particleCount(), 0);
}

TEST_F(ParticleSystemTest, RateEmitsPerSecondAndLoopsUntilStopped) {
    // Two cycles of 0.5 s at 30 a second give 30; the lifetime of 10 s and the cap of 1000 keep
    // deaths and the limit out of the count.
    ParticleSystem& dust = Spawn(R"("duration": 0.5, "loop": true, "rateOverTime": 30, "startLifetime": 10,
                                    "maxParticles": 1000)");
    RunFrames(60);
    EXPECT_NEAR(dust.particleCount(), 30, 1);
    // Stop ends the emission but leaves the living particles, so the system counts as playing
    // until Clear removes them.
    dust.Stop();
    RunFrames(60);
    EXPECT_NEAR(dust.particleCount(), 30, 1);
    EXPECT_TRUE(dust.isPlaying());
    dust.Clear();
    EXPECT_FALSE(dust.isPlaying());
}

TEST_F(ParticleSystemTest, NoMoreThanMaxParticles) {
    ParticleSystem& sparks = Spawn(R"("bursts": [{"time": 0, "count": 50}], "maxParticles": 20)");
    EXPECT_EQ(sparks.particleCount(), 20);
}

// The particles of one seed, after a few frames.
std::vector<engine::Vec2> PositionsForSeed(std::uint32_t seed) {
    // Declared before the engine, so that it outlives it.
    enginetest::TempDirectory data;
    engine::Engine e(engine::EngineOptions{.dataDirectory = data.path(), .seed = seed, .terminalLog = false});
    engine::GameObject& object = e.world().CreateObject("Sparks");
    auto& sparks = object.AddComponent<ParticleSystem>();
    sparks.bursts = {{0.05f, 10}};
    sparks.startSpeed = {1, 3};
    sparks.radius = 0.5f;
    sparks.Play();
    // Ten frames are about 0.17 s, past the burst at 0.05 s.
    e.RunFrames(10);
    std::vector<engine::Vec2> positions;
    for (const auto& p : sparks.particles()) positions.push_back(p.position);
    return positions;
}

TEST(ParticleSeedTest, SameSeedSameParticles) {
    const auto first = PositionsForSeed(7);
    // Two empty lists would be equal too, so the burst must have happened for the comparison to
    // mean anything.
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(PositionsForSeed(7), first);
    EXPECT_NE(PositionsForSeed(8), first);
}

}  // namespace
