// Sound players on the silent device that headless runs use: it keeps time like a real one
// and records who played what.

#include "tests/EngineTest.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>

using ::testing::ElementsAre;

namespace {

// Builds small WAV files in memory, lets the engine decode them and plays them through AudioSource
// components. Time passes only through RunFrames, so the tests count frames of a sixtieth of a
// second against the clip lengths and keep a frame clear of the exact end. The silent device
// answers whether a voice still plays and keeps a record of each start, with its volume and loop
// flag.
void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit PCM WAV file of a quiet tone.
std::string Wav(double seconds, int rate, int channels) {
    // Rounded, not cut off, so 0.25 s at 44100 Hz is 11025 frames, and in stereo 11025 * 2 * 2 =
    // 44100 data bytes.
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, static_cast<std::uint32_t>(channels), 2);
    PutLE(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, which must agree with the rate and the frame size on either side: 44100 *
    // 2 * 2 = 176400.
    PutLE(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLE(out, static_cast<std::uint32_t>(channels * 2), 2);
    PutLE(out, 16, 2);
    out += "data";
    PutLE(out, dataBytes, 4);
    for (std::uint32_t f = 0; f < frames; ++f) {
        const auto sample = static_cast<std::int16_t>(2000 * std::sin(f * 0.05));
        // Each channel gets the same sample; going through the unsigned type keeps the two's
        // complement bits of negative values.
        for (int c = 0; c < channels; ++c) PutLE(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

// Each test finds two clips in its content folder: a quarter second in 44100 Hz stereo, and half a
// second in 22050 Hz mono that has to be converted on loading.
class EngineAudio : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Sound/Quarter.wav", Wav(0.25, 44100, 2));
        WriteContent("Sound/Half.wav", Wav(0.5, 22050, 1));
    }
    // The cast to a reference throws if the engine runs on some other device, so a wrong setup
    // fails here and not in a later check.
    engine::NullAudioDevice& device() { return dynamic_cast<engine::NullAudioDevice&>(engine().audio()); }
    std::shared_ptr<const engine::AudioClip> Clip(std::string_view path) {
        auto clip = engine().clips().Load(path);
        // An ASSERT cannot be used in a function that returns a value, so a missing clip is
        // reported here and null still goes back to the test.
        EXPECT_NE(clip, nullptr) << path;
        return clip;
    }
    engine::AudioSource& Source(const std::string& name) { return Create(name).AddComponent<engine::AudioSource>(); }
};

}  // namespace

TEST_F(EngineAudio, ClipsAreDecodedToTheMixingFormat) {
    const auto quarter = Clip("Sound/Quarter");
    const auto half = Clip("Sound/Half");
    ASSERT_TRUE(quarter && half);
    EXPECT_NEAR(quarter->length(), 0.25, 1e-3);
    EXPECT_NEAR(half->length(), 0.5, 1e-2) << "resampled from 22050 Hz mono";
    EXPECT_EQ(half->samples().size() % 2, 0u) << "stereo";
    EXPECT_EQ(quarter->name, "Sound/Quarter");
    // Compares pointers: the second load must hand out the same clip object, not an equal one.
    EXPECT_EQ(Clip("Sound/Quarter"), quarter) << "decoded once";
}

TEST_F(EngineAudio, AMissingClipIsNullAndABrokenOneIsReported) {
    EXPECT_EQ(engine().clips().Load("Sound/Nothing"), nullptr);
    WriteContent("Sound/Broken.wav", "RIFF....WAVEjunk");
    EXPECT_EQ(engine().clips().Load("Sound/Broken"), nullptr);
    EXPECT_TRUE(log().Contains((contentDir() / "Sound" / "Broken.wav").string()));
}

TEST_F(EngineAudio, AClipThatDoesNotLoopEndsAfterItsLength) {
    engine::AudioSource& source = Source("Door");
    source.clip = Clip("Sound/Quarter");
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    RunFrames(14);  // 0.233 s
    EXPECT_TRUE(source.isPlaying());
    RunFrames(2);  // 0.267 s
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(EngineAudio, ALoopingClipGoesOnUntilStopped) {
    engine::AudioSource& source = Source("Wind");
    source.clip = Clip("Sound/Quarter");
    source.loop = true;
    source.Play();
    // 120 frames are two seconds, eight times the clip's length.
    RunFrames(120);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(EngineAudio, PlayRestartsTheClipFromItsBeginning) {
    engine::AudioSource& source = Source("Door");
    source.clip = Clip("Sound/Quarter");
    source.Play();
    RunFrames(10);
    source.Play();
    RunFrames(10);  // 0.33 s after the first start, 0.17 s after the second
    EXPECT_TRUE(source.isPlaying());
    // Now 16 frames, or 0.267 s, after the second start, so the clip is over.
    RunFrames(6);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(device().PlayedBy("Door"), ElementsAre("Sound/Quarter", "Sound/Quarter"));
}

TEST_F(EngineAudio, OneShotsOverlapEachOtherAndTheMainClip) {
    engine::AudioSource& source = Source("Hero");
    source.clip = Clip("Sound/Half");
    source.volume = 0.5f;
    source.Play();
    source.PlayOneShot(Clip("Sound/Quarter"));
    RunFrames(6);
    source.PlayOneShot(Clip("Sound/Quarter"), 0.5f);
    ASSERT_EQ(device().records().size(), 3u);
    // The shot's own scale multiplies the source's volume: 0.5 * 0.5 = 0.25, exact in binary, so
    // plain equality holds.
    EXPECT_EQ(device().records()[2].volume, 0.25f);
    EXPECT_FALSE(device().records()[2].loop);

    // The first shot is now 18 frames old (0.3 s) and the second 12 (0.2 s), against a length of
    // 0.25 s.
    RunFrames(12);  // the first shot is over, the second and the main clip go on
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying()) << "Stop ends the one-shots too";
    // A null clip starts nothing, so the device's record count stays at three.
    source.PlayOneShot(nullptr);
    EXPECT_EQ(device().records().size(), 3u);
}

TEST_F(EngineAudio, APausedClipKeepsItsPlace) {
    engine::AudioSource& source = Source("Radio");
    source.clip = Clip("Sound/Quarter");
    source.Play();
    RunFrames(10);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // A whole second passes while paused. Only the 10 frames before it and those after UnPause
    // count: 14 in all still play, 16 are past the end.
    RunFrames(60);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    RunFrames(4);
    EXPECT_TRUE(source.isPlaying());
    RunFrames(2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(EngineAudio, SoundsPlayOnInRealTimeWhileTheGameIsPaused) {
    engine::AudioSource& source = Source("Menu");
    source.clip = Clip("Sound/Quarter");
    // With the scale at 0 game time stands still, so the clip can only end if the device counts
    // real time.
    engine::Time::SetTimeScale(0);
    source.Play();
    RunFrames(16);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(EngineAudio, DestroyingTheObjectSilencesIt) {
    engine::AudioSource& source = Source("Torch");
    source.clip = Clip("Sound/Quarter");
    source.loop = true;
    source.Play();
    source.PlayOneShot(Clip("Sound/Quarter"));
    // Two so far, the looping clip and the one-shot; since numbers are given in order, the torch's
    // voices are 1 and 2 and the loop below stops short of the new one.
    const auto voicesBefore = device().records().size();
    world().Destroy(source.gameObject());
    RunFrame();
    // Play a clip again on another object: the device gives voice numbers in order, so the
    // torch's voices being gone shows as no voice playing but this one.
    engine::AudioSource& other = Source("Other");
    other.clip = Clip("Sound/Quarter");
    other.Play();
    EXPECT_EQ(device().records().size(), voicesBefore + 1);
    for (engine::AudioDevice::Voice v = 1; v <= voicesBefore; ++v) EXPECT_FALSE(device().IsPlaying(v)) << v;
}
