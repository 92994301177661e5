// Synthesised sound: recipes rendered to clips, their pitch, length, stereo placement, loops
// and limiter, and how a broken recipe is reported.

#include "tests/EngineTest.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/SynthRecipe.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using ::testing::HasSubstr;

namespace {

using engine::AudioClip;
using engine::SynthRecipe;

// Turns recipes written as JSON text into samples and measures the result by frame count, zero
// crossings, energy per channel and largest jump between frames. Read either gives a recipe or
// fills in a problem text, and Render then produces interleaved stereo. Most tests call these two
// directly; the last two go through the engine's clip store with files in the content folder,
// which adds caching and logging.
std::vector<std::int16_t> Render(std::string_view recipe) {
    std::string problem;
    const auto read = SynthRecipe::Read(nlohmann::json::parse(recipe), problem);
    EXPECT_TRUE(read) << problem;
    return read ? read->Render() : std::vector<std::int16_t>{};
}

// Rounds to the nearest frame, so a product that floating point leaves just under a whole number
// does not lose one.
std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::lround(seconds * AudioClip::kRate)); }

// The pitch of one channel between two times, from its upward zero crossings.
double Pitch(const std::vector<std::int16_t>& samples, double from, double to) {
    // Counting starts at the first crossing, so n crossings span n - 1 periods. Three crossings
    // with 0.02 s from first to last give 2 / 0.02 = 100 Hz.
    int crossings = 0;
    double first = 0, last = 0;
    // Reads the even indices, the left channel. The end time must lie within the clip, as each
    // step also looks at the following frame.
    for (std::size_t frame = Frames(from); frame + 1 < Frames(to); ++frame)
        if (samples[2 * frame] < 0 && samples[2 * frame + 2] >= 0) {
            const double at = static_cast<double>(frame) / AudioClip::kRate;
            if (crossings++ == 0) first = at;
            last = at;
        }
    // Fewer than two crossings hold no full period, so silence comes out as 0 and not as a
    // division by zero.
    return crossings > 1 ? (crossings - 1) / (last - first) : 0;
}

// The largest jump between neighbouring frames of the same channel, hence the stride of two. A
// constant or empty stretch gives 0, which the tests use to detect silence.
int LargestStep(const std::vector<std::int16_t>& samples) {
    int largest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    return largest;
}

TEST(SynthRecipeTest, AClipLastsUntilItsLastVoiceHasFaded) {
    // The first clip ends with its second voice: 0.2 + 0.1 + 0.05 = 0.35 s. At tempo 120 a beat is
    // 0.5 s, so C4:1 E4:0.5 lasts 0.75 s and its release brings it to 1.0 s. The looped track has
    // two beats played twice, 2.0 s, and its long release adds nothing to that.
    const struct {
        const char* recipe;
        double seconds;
    } cases[] = {
        {R"({"voices": [{"freq": 440, "length": 0.1, "release": 0.05},
                        {"freq": 660, "at": 0.2, "length": 0.1, "release": 0.05}]})", 0.35},
        {R"({"length": 0.5, "voices": [{"freq": 440, "length": 0.1}]})", 0.5},
        {R"({"voices": [{"freq": 440, "length": 1, "decay": 0.1, "sustain": 0}]})", 0.102},  // over once decayed
        {R"({"tempo": 120, "tracks": [{"notes": "C4:1 E4:0.5", "release": 0.25}]})", 1.0},
        {R"({"tempo": 120, "loop": true, "tracks": [{"notes": "C4:1 r:1", "release": 2, "repeat": 2}]})", 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        EXPECT_EQ(Render(c.recipe).size(), AudioClip::kChannels * Frames(c.seconds));
    }
}

TEST(SynthRecipeTest, NotesAndSweepsSoundAtTheirPitch) {
    // The text is pasted into the recipe as JSON, so note names carry their own quotes while 300
    // goes in as a number.
    const struct {
        const char* freq;
        double hertz;
    } notes[] = {{"\"A4\"", 440},    {"\"C4\"", 261.63}, {"\"C#5\"", 554.37}, {"\"Bb2\"", 116.54},
                 {"\"B1\"", 61.74},  {"\"D5\"", 587.33}, {"\"E3\"", 164.81},  {"\"F3\"", 174.61},
                 {"\"G6\"", 1567.98}, {"300", 300}};
    for (const auto& n : notes) {
        SCOPED_TRACE(n.freq);
        const auto samples = Render(std::string(R"({"voices": [{"freq": )") + n.freq + R"(, "length": 1}]})");
        // The window leaves out the start and end of the note. Half a percent is far less than a
        // semitone, which is about 6 percent, so a neighbouring note cannot pass.
        EXPECT_NEAR(Pitch(samples, 0.1, 0.9), n.hertz, n.hertz * 0.005);
    }
    // At tempo 60 a beat is one second, so the rest covers the first half second and the chord
    // follows.
    const auto track = Render(R"({"tempo": 60, "tracks": [{"wave": "triangle", "notes": "r:0.5 A3+E4:1"}]})");
    EXPECT_LT(LargestStep({track.begin(), track.begin() + 2 * Frames(0.5)}), 1);  // the rest is silent
    const auto sweep = Render(R"({"voices": [{"freq": 440, "slide": 12, "slideTime": 0.5, "length": 1}]})");
    // A slide of 12 semitones is an octave, 440 to 880 Hz, and is complete after 0.5 s, before
    // this window opens.
    EXPECT_NEAR(Pitch(sweep, 0.6, 0.95), 880, 880 * 0.005);
    // Halfway through the slide the pitch must already be above 528 Hz, so a jump at the very end
    // would fail.
    EXPECT_GT(Pitch(sweep, 0.2, 0.3), 440 * 1.2);
}

TEST(SynthRecipeTest, PanPlacesAVoiceBetweenTheChannels) {
    // The root of the summed squares, not divided by the sample count, so only clips of equal
    // length can be compared.
    const auto level = [](const std::vector<std::int16_t>& samples, std::size_t channel) {
        double energy = 0;
        for (std::size_t i = channel; i < samples.size(); i += 2) energy += static_cast<double>(samples[i]) * samples[i];
        return std::sqrt(energy);
    };
    const auto left = Render(R"({"gain": 0.5, "voices": [{"freq": 440, "length": 0.2, "pan": -1}]})");
    const auto middle = Render(R"({"gain": 0.5, "voices": [{"freq": 440, "length": 0.2}]})");
    EXPECT_GT(level(left, 0), 0);
    EXPECT_EQ(level(left, 1), 0);
    EXPECT_NEAR(level(middle, 0), level(middle, 1), level(middle, 0) * 1e-4);
    // A centred voice has 1/sqrt(2), about 0.707, of the full level in each channel; the two
    // squares then add up to the power of a voice on one side.
    EXPECT_NEAR(level(middle, 0), level(left, 0) / std::sqrt(2.0), level(left, 0) * 0.01);  // equal power
}

TEST(SynthRecipeTest, TheSameRecipeAlwaysGivesTheSameSamples) {
    // With two noise voices, the samples only repeat if the noise does not depend on the clock or
    // on what earlier renders left behind.
    const char* recipe = R"({"gain": 0.7, "voices": [
        {"wave": "noise", "length": 0.2, "filter": {"type": "bandpass", "cutoff": 800, "slide": 24}},
        {"wave": "noise", "freq": 3000, "length": 0.2, "pan": 0.5},
        {"wave": "square", "duty": 0.2, "freq": "E5", "vibrato": {"rate": 6, "depth": 0.5}, "length": 0.2}]})";
    const auto once = Render(recipe);
    EXPECT_EQ(Render(recipe), once);
    // Two silent renders would be equal as well, so the clip must also be shown to contain sound.
    EXPECT_GT(LargestStep(once), 1000);
}

TEST(SynthRecipeTest, ALoopFoldsWhatSoundsPastItsEndOntoItsStart) {
    // The last note rings past the end of the two beats: in a loop it is heard at the start.
    const char* track = R"("tempo": 60, "tracks": [{"notes": "r:1 A4:1", "release": 0.5}])";
    const auto loop = Render(std::string("{\"loop\": true, ") + track + "}");
    const auto once = Render(std::string("{") + track + "}");
    // Two beats at tempo 60 are exactly 2 s; the half second of release must not lengthen the
    // loop.
    ASSERT_EQ(loop.size(), 2 * Frames(2.0));
    EXPECT_GT(LargestStep({loop.begin(), loop.begin() + 2 * Frames(0.2)}), 100);
    // Without the loop flag the opening rest stays silent, so what the loop has there can only be
    // the folded release.
    EXPECT_EQ(LargestStep({once.begin(), once.begin() + 2 * Frames(0.2)}), 0);
    // The step a listener would hear when playback wraps, taken per channel and held against the
    // steps inside the clip.
    const int seam = std::max(std::abs(loop[0] - loop[loop.size() - 2]), std::abs(loop[1] - loop[loop.size() - 1]));
    EXPECT_LE(seam, LargestStep(loop));
}

TEST(SynthRecipeTest, TheLimiterKeepsALoudRecipeBelowItsCeiling) {
    const auto samples = Render(R"({"gain": 16, "voices": [{"wave": "square", "freq": 110, "length": 0.3},
        {"wave": "saw", "freq": 165, "length": 0.3}, {"wave": "noise", "length": 0.3}]})");
    const auto peak = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                 [](int a, int b) { return std::abs(a) < std::abs(b); }));
    EXPECT_LE(peak, SynthRecipe::kCeiling * 32768);
    // The lower bound matters as much as the upper one: a limiter that simply turned the recipe
    // far down would stay under the ceiling too.
    EXPECT_GT(peak, 0.95 * SynthRecipe::kCeiling * 32768);
}

TEST(SynthRecipeTest, AWrongRecipeIsRefusedNamingTheFieldAndTheProblem) {
    // Each recipe has a fault of its own, and the expected text starts with the path of the field
    // where there is one, such as voices[1].sustian. Only a part of the message is matched. In the
    // last case a beat at tempo 1 lasts 60 s, so 1000 beats come to 60000 s and break the limit on
    // the total length.
    const struct {
        const char* recipe;
        const char* problem;
    } cases[] = {
        {"[]", "the recipe must be an object"},
        {"{}", "the recipe has no voices and no tracks"},
        {R"({"gain": "loud", "voices": [{"freq": 440}]})", "gain must be a number"},
        {R"({"voices": {"freq": 440}})", "voices must be a list"},
        {R"({"voices": [{"wave": "sqare", "freq": 440}]})", "voices[0].wave \"sqare\" is not sine, square"},
        {R"({"voices": [{"freq": 440}, {"freq": 440, "sustian": 0.5}]})", "voices[1].sustian is not a field here"},
        {R"({"voices": [{"freq": "H4"}]})", "voices[0].freq \"H4\" is not a note name"},
        {R"({"voices": [{"wave": "saw"}]})", "voices[0].freq is needed unless the wave is noise"},
        {R"({"voices": [{"freq": 440, "pan": 2}]})", "voices[0].pan must be between -1 and 1"},
        {R"({"voices": [{"freq": 440, "length": 500}]})", "voices[0].length must be between 0 and 120"},
        {R"({"voices": [{"freq": 440, "filter": {"type": "notch"}}]})", "voices[0].filter.type \"notch\" is not lowpass"},
        {R"({"voices": [{"freq": 440, "vibrato": {"speed": 3}}]})", "voices[0].vibrato.speed is not a field here"},
        {R"({"tracks": [{"notes": "C4"}]})", "tracks[0].notes \"C4\" needs its length in beats"},
        {R"({"tracks": [{"notes": "C4:0"}]})", "tracks[0].notes \"C4:0\" has no positive length"},
        {R"({"tracks": [{"notes": "C4+X9:1"}]})", "tracks[0].notes \"C4+X9:1\" is not a note, a chord"},
        {R"({"tracks": [{"notes": " | "}]})", "tracks[0].notes has no notes"},
        {R"({"tracks": [{"notes": "C4:1", "freq": 440}]})", "tracks[0].freq is not a field here"},
        {R"({"tracks": [{"notes": "C4:1", "repeat": 1.5}]})", "tracks[0].repeat must be a whole number"},
        {R"({"tempo": 1, "tracks": [{"notes": "C4:1000"}]})", "length comes to 60000 s, more than 120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        // Fresh for each case, so a message left by the one before cannot satisfy the check.
        std::string problem;
        EXPECT_FALSE(SynthRecipe::Read(nlohmann::json::parse(c.recipe), problem));
        EXPECT_THAT(problem, HasSubstr(c.problem));
    }
}

class SynthClipsTest : public EngineTest {};

TEST_F(SynthClipsTest, ARecipeInTheContentFolderIsRenderedOnceAndKept) {
    WriteContent("Sound/삐.json", R"({"voices": [{"wave": "triangle", "freq": "A5", "length": 0.2, "release": 0.05}]})");
    const auto clip = engine().clips().Load("Sound/삐");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Sound/삐");
    // 0.2 s of length and 0.05 s of release.
    EXPECT_NEAR(clip->length(), 0.25, 1e-4);
    // The same object again, so the recipe was not rendered a second time.
    EXPECT_EQ(engine().clips().Load("Sound/삐"), clip);
    EXPECT_TRUE(log().captured().empty());
}

TEST_F(SynthClipsTest, ABrokenRecipeIsLoggedWithItsFileAndGivesNoClip) {
    // The first file is valid JSON with a wrong field, the second breaks off in the middle; both
    // must end in a log line and a null clip.
    WriteContent("Sound/틀림.json", R"({"voices": [{"wave": 3}]})");
    WriteContent("Sound/깨짐.json", R"({"voices": [)");
    EXPECT_FALSE(engine().clips().Load("Sound/틀림"));
    EXPECT_FALSE(engine().clips().Load("Sound/깨짐"));
    EXPECT_TRUE(log().Contains("틀림.json: bad sound recipe: voices[0].wave must be a string"));
    EXPECT_TRUE(log().Contains("깨짐.json: bad sound recipe:"));
    EXPECT_TRUE(log().Contains("parse error"));
}

}  // namespace
