// The game's own sounds: every clip the game asks for exists under content/Sound, loads
// without a complaint, never clips, and either ends in silence or loops without a seam.

#include "tests/EngineTest.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/SynthRecipe.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// Checks the shipped sounds against one table of clip names, in both directions: each name must
// load and meet the level, length and ending rules for its kind, and each recipe or WAV file in
// the folder must be in the table. Samples are interleaved stereo, so neighbours in one channel
// are two apart.
enum class Play { Once, Looping };

// Names are file stems under content/Sound. A new sound needs a row here, and its Play value picks
// which ending rule it is held to.
const struct {
    const char* name;
    Play play;
} kClips[] = {
    {"로비배경음", Play::Looping}, {"인게임배경음", Play::Looping}, {"풀숲걸을떄 효과음", Play::Looping},
    {"버튼터치사운드", Play::Once}, {"영웅업그레이드버튼", Play::Once}, {"아이템구매시효과음", Play::Once},
    {"결과창 팝업 효과음", Play::Once}, {"스킬교체사운드", Play::Once}, {"결과창획득사운드", Play::Once},
    {"재화부족효과음", Play::Once}, {"부활효과음", Play::Once}, {"스킬_3단검기", Play::Once},
    {"찌르기LV3", Play::Once}, {"스킬_로프", Play::Once}, {"몬스터피격음", Play::Once},
    {"3타마지막피격음", Play::Once}, {"버섯포자파괴효과음", Play::Once}, {"돌문", Play::Once},
    {"보물상자효과음", Play::Once}, {"항아리공격", Play::Once}, {"코인", Play::Once},
    {"힐링상인", Play::Once}, {"클리어사운드", Play::Once}, {"연속공격LV3", Play::Once},
    {"스킬_백스탭", Play::Once}, {"스킬_회전공격", Play::Once}, {"스킬_배리어효과음", Play::Once},
    {"1단점프사운드", Play::Once}, {"2단점프사운드", Play::Once}, {"착지효과음", Play::Once},
    {"슬라이드효과음", Play::Once}, {"평타사운드", Play::Once}, {"플레이어사망시보이스", Play::Once},
    {"플레이어피격시보이스", Play::Once}, {"뿌리성장사운드", Play::Once},
};

class SoundContentTest : public RealContentEngineTest {};

TEST_F(SoundContentTest, EveryClipOfTheGameLoadsCleanlyAndNeverClips) {
    for (const auto& clip : kClips) {
        SCOPED_TRACE(clip.name);
        const auto loaded = engine().clips().Load(std::string("Sound/") + clip.name);
        // Stops the whole test at the first clip that does not load; the checks after it only need
        // a clip with at least one frame.
        ASSERT_TRUE(loaded);
        const double promised = loaded->length();  // known before the samples are rendered
        const auto& s = loaded->samples();
        ASSERT_GE(s.size(), 2u);
        EXPECT_DOUBLE_EQ(promised, static_cast<double>(s.size()) / engine::AudioClip::kChannels / engine::AudioClip::kRate);
        // The samples are widened to int before abs, so even -32768 has a magnitude that fits.
        const int peak = std::abs(*std::max_element(s.begin(), s.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }));
        EXPECT_LE(peak, engine::SynthRecipe::kCeiling * 32768);
        // The jump from the last frame back to the first, left with left and right with right,
        // taking the worse of the two.
        const int seam = std::max(std::abs(s[0] - s[s.size() - 2]), std::abs(s[1] - s[s.size() - 1]));
        if (clip.play == Play::Once) {
            EXPECT_LT(loaded->length(), 2.5) << "one-shots keep the game snappy";
            EXPECT_LE(std::max(std::abs(s[s.size() - 2]), std::abs(s[s.size() - 1])), 8) << "ends in silence, not a click";
        } else {
            int largest = 0;
            for (std::size_t i = 2; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 2]));
            EXPECT_LE(seam, largest) << "the loop point is no louder a step than the clip itself";
        }
    }
    // The streamed message is only evaluated on failure, so front() is not called on an empty log.
    EXPECT_TRUE(log().captured().empty()) << log().captured().front();
}

TEST_F(SoundContentTest, EveryRecipeInTheSoundFolderIsAClipOfTheGame) {
    std::set<std::string> known;
    for (const auto& clip : kClips) known.insert(clip.name);
    // Looks only at the folder itself, not at subfolders, and passes over files with other
    // extensions.
    for (const auto& entry : std::filesystem::directory_iterator(ContentRoot() / "Sound")) {
        const auto& file = entry.path();
        if (file.extension() == ".json" || file.extension() == ".wav") {
            EXPECT_TRUE(known.contains(file.stem().string())) << file << " is never played";
        }
    }
}

}  // namespace
