// The voices mixed into the stream SDL plays: at their volumes, looping or ending, paused, and
// dropped when every channel is busy.

#include "engine/audio/AudioChannels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::AudioChannels;

// Feeds hand-made sample arrays to AudioChannels and compares what it mixes sample by sample. A
// test starts voices with Play, then pulls output through Mixed, which wraps Mix. Mix moves the
// playing voices forward by the samples it takes, so the order and size of the pulls decide what
// the next one returns.
std::shared_ptr<const engine::AudioClip> Clip(std::vector<std::int16_t> samples) {
    return std::make_shared<const engine::AudioClip>(std::move(samples));
}

std::vector<std::int16_t> Mixed(AudioChannels& channels, std::size_t samples) {
    std::vector<std::int16_t> out(samples, 123);  // whatever was there goes
    channels.Mix(out.data(), out.size());
    return out;
}

TEST(AudioChannelsTest, VoicesAddUpAtTheirVolumesAndLoudOnesAreClipped) {
    AudioChannels channels;
    channels.Play(Clip(std::vector<std::int16_t>(8, 1000)), 1.0f, false);
    const auto half = channels.Play(Clip(std::vector<std::int16_t>(8, 2000)), 0.5f, false);
    // Both voices count in full: 1000 * 1.0 + 2000 * 0.5 = 2000.
    EXPECT_EQ(Mixed(channels, 4), (std::vector<std::int16_t>{2000, 2000, 2000, 2000}));
    channels.SetVolume(half, 1.0f);
    channels.Play(Clip(std::vector<std::int16_t>(8, 30000)), 1.0f, false);
    // The first two voices still have four samples left, so the sum is 1000 + 2000 + 30000 =
    // 33000, which must stop at the 16-bit maximum and not wrap to a negative value.
    EXPECT_EQ(Mixed(channels, 2), (std::vector<std::int16_t>{32767, 32767}));
}

TEST(AudioChannelsTest, AClipEndsOrLoopsAndAPausedOneWaits) {
    AudioChannels channels;
    const auto once = channels.Play(Clip({1, 2, 3}), 1.0f, false);
    EXPECT_EQ(Mixed(channels, 5), (std::vector<std::int16_t>{1, 2, 3, 0, 0}));
    EXPECT_FALSE(channels.IsPlaying(once));

    const auto looped = channels.Play(Clip({1, 2, 3, 4}), 1.0f, true);
    // Six samples from a clip of four leave the voice before its third sample, which is where it
    // must resume after the pause.
    EXPECT_EQ(Mixed(channels, 6), (std::vector<std::int16_t>{1, 2, 3, 4, 1, 2}));
    channels.SetPaused(looped, true);
    EXPECT_FALSE(channels.IsPlaying(looped));
    EXPECT_EQ(Mixed(channels, 2), (std::vector<std::int16_t>{0, 0}));
    channels.SetPaused(looped, false);
    EXPECT_EQ(Mixed(channels, 3), (std::vector<std::int16_t>{3, 4, 1}));
    EXPECT_TRUE(channels.IsPlaying(looped));
}

TEST(AudioChannelsTest, EveryChannelBusyANewSoundIsDroppedAndAnOldVoiceNeverAnswersAgain) {
    AudioChannels channels;
    std::vector<engine::AudioDevice::Voice> voices;
    for (std::size_t i = 0; i < AudioChannels::kChannels; ++i) voices.push_back(channels.Play(Clip({1}), 0.1f, true));
    // Voice number 0 stands for no voice, so a caller can tell that its sound was dropped.
    EXPECT_EQ(channels.Play(Clip({1}), 1.0f, false), 0u);
    channels.Stop(voices[3]);
    const auto next = channels.Play(Clip({5}), 1.0f, true);
    EXPECT_NE(next, 0u);
    EXPECT_FALSE(channels.IsPlaying(voices[3]));
    channels.SetVolume(voices[3], 0.0f);  // its channel plays the next voice now, untouched
    EXPECT_TRUE(channels.IsPlaying(next));
    EXPECT_EQ(Mixed(channels, 1), (std::vector<std::int16_t>{5}));  // the others are too quiet to count
    EXPECT_FALSE(channels.IsPlaying(0));
}

}  // namespace
