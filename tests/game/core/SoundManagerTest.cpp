/*
 * Checks how clip names are resolved and how the sound channels differ: one-shots overlap, speech
 * replaces itself, and music and the effect loop repeat. Each test calls Play on the manager and
 * then reads the audio records, or the channel itself, to see what was started. A true result
 * means the request was accepted, not that anything was heard, as the settings test shows.
 */
#include "../GameTest.h"

namespace {

using EnumTypes::Sound;

class SoundManagerTest : public GameFixtureTest {
protected:
    void SetUp() override {
        GameFixtureTest::SetUp();
        WriteScene("LobbyScene", "LobbyScene", 2);
        for (const char* clip : {"돌문", "코인", "말1", "말2", "걷기", "음악"}) WriteSound(clip, 0.5);
        StartIn("LobbyScene");
        // Dropping what the start recorded lets the tests compare whole lists and counts.
        audio().ClearRecords();
    }
    SoundManager& sound() { return Managers::Sound(); }
    std::vector<std::string> Played(Sound channel) { return audio().PlayedBy(EnumTypes::ToString(channel)); }
};

// The bare name gains the Sound/ prefix, while the name that already has it does not get it twice.
// Max is refused as a channel.
TEST_F(SoundManagerTest, ABareClipNameLivesUnderSoundAndAFullPathIsKept) {
    EXPECT_TRUE(sound().Play(Sound::Effect, "돌문"));
    EXPECT_TRUE(sound().Play(Sound::Effect, "Sound/코인"));
    EXPECT_EQ(Played(Sound::Effect), (std::vector<std::string>{"Sound/돌문", "Sound/코인"}));
    EXPECT_FALSE(sound().Play(Sound::Effect, ""));
    EXPECT_FALSE(sound().Play(Sound::Max, "돌문"));
}

TEST_F(SoundManagerTest, OneShotsOverlapOnTheirChannel) {
    for (Sound channel : {Sound::Effect, Sound::UI, Sound::PlayerMovement, Sound::Monster}) {
        EXPECT_TRUE(sound().Play(channel, "돌문"));
        EXPECT_TRUE(sound().Play(channel, "코인"));
        EXPECT_EQ(Played(channel).size(), 2u) << EnumTypes::ToString(channel);
    }
    RunFrame();
    EXPECT_TRUE(sound().Channel(Sound::Effect)->isPlaying());
}

TEST_F(SoundManagerTest, ASecondLineOfSpeechStopsTheFirst) {
    sound().Play(Sound::Speech, "말1");
    sound().Play(Sound::Speech, "말2");
    EXPECT_EQ(Played(Sound::Speech), (std::vector<std::string>{"Sound/말1", "Sound/말2"}));
    const auto& records = audio().records();
    // The channel holds a single clip, so after the second line it has to be the second one,
    // although both starts are recorded.
    EXPECT_EQ(sound().Channel(Sound::Speech)->clip->name, "Sound/말2");
    EXPECT_EQ(records.size(), 2u);
}

TEST_F(SoundManagerTest, MusicAndTheLoopRepeat) {
    sound().Play(Sound::Bgm, "음악");
    sound().Play(Sound::EffectLoop, "걷기");
    // 60 frames are one second and the clips last half of one, so a channel still playing here
    // must have started its clip again.
    RunFrames(60);  // longer than the clips
    EXPECT_TRUE(sound().Channel(Sound::Bgm)->isPlaying());
    EXPECT_TRUE(sound().Channel(Sound::EffectLoop)->isPlaying());
}

// The effect setting covers speech and the effect loop as well as plain effects. Callers still get
// true, so a false result is left for requests that could not be met, such as a missing clip.
TEST_F(SoundManagerTest, SettingsSilenceTheirChannelsButPlayStillSucceeds) {
    Managers::Game().SetIsEffectSound(false);
    EXPECT_TRUE(sound().Play(Sound::Effect, "돌문"));
    EXPECT_TRUE(sound().Play(Sound::Speech, "말1"));
    EXPECT_TRUE(sound().Play(Sound::EffectLoop, "걷기"));
    Managers::Game().SetIsBGMSound(false);
    EXPECT_TRUE(sound().Play(Sound::Bgm, "음악"));
    EXPECT_TRUE(audio().records().empty());

    // The music stays assigned, so turning it back on resumes it.
    Managers::Game().SetIsBGMSound(true);
    // No clip is named, so this plays the one assigned while music was off; it is the only start
    // on record.
    sound().Play(Sound::Bgm);
    EXPECT_EQ(Played(Sound::Bgm), (std::vector<std::string>{"Sound/음악"}));
}

// The clip is written only after the first failures. The effect channel still fails because the
// miss was remembered, while music looks again and finds the file.
TEST_F(SoundManagerTest, AMissingClipIsRememberedExceptForMusic) {
    EXPECT_FALSE(sound().Play(Sound::Effect, "나중"));
    EXPECT_FALSE(sound().Play(Sound::Bgm, "나중"));
    EXPECT_EQ(sound().GetAudioClipLength("Sound/나중"), 0.0f);
    WriteSound("나중", 0.25);
    EXPECT_FALSE(sound().Play(Sound::Effect, "나중"));
    EXPECT_TRUE(sound().Play(Sound::Bgm, "나중"));
    EXPECT_NEAR(sound().GetAudioClipLength("Sound/돌문"), 0.5f, 1e-3);
}

}  // namespace
