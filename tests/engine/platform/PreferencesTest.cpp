// Preferences: small stored settings that survive a restart, and a damaged file that is kept
// for inspection instead of being thrown away.

#include "tests/EngineTest.h"

#include "engine/core/Logger.h"
#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>

#include <filesystem>

using ::testing::HasSubstr;
using ::testing::SizeIs;
using enginetest::ReadFile;
using enginetest::TempDirectory;
using enginetest::WriteFile;

namespace fs = std::filesystem;

namespace {

// Runs Preferences on a file in a temporary folder, with a logger whose messages are captured so
// that a test can demand silence or one particular message. Opening a second Preferences on the
// same file stands for a restart, since it can know only what was saved. SetAsideFiles finds the
// copies kept of damaged files. The last test uses the engine's own instance instead of building
// one.
engine::Logger CapturingLogger() {
    engine::Logger log;
    log.SetTerminal(false);
    log.SetCapture(true);
    return log;
}

// Matches the marker inside the name, because what follows it differs from one set-aside file to
// the next.
std::vector<fs::path> SetAsideFiles(const fs::path& directory) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) found.push_back(entry.path());
    return found;
}

}  // namespace

TEST(EnginePreferences, ValuesSurviveARestart) {
    TempDirectory dir;
    const fs::path file = dir.path() / "Preferences.json";
    engine::Logger log = CapturingLogger();
    {
        // The inner scope ends this instance before the file is opened again, so the values
        // checked afterwards come from the disk.
        engine::Preferences prefs(file, log);
        EXPECT_FALSE(prefs.HasKey("Volume"));
        EXPECT_EQ(prefs.GetInt("Volume", 7), 7);
        prefs.SetInt("Volume", 3);
        prefs.SetInt("Negative", -12);
        prefs.SetString("Nick", "용사");
        prefs.SetString("Empty", "");
        prefs.SetInt("Gone", 1);
        // Deleted before Save, so the key must not turn up in the file.
        prefs.DeleteKey("Gone");
        prefs.Save();
    }
    EXPECT_EQ(SetAsideFiles(dir.path()).size(), 0u);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

    engine::Preferences again(file, log);
    EXPECT_EQ(again.GetInt("Volume"), 3);
    EXPECT_EQ(again.GetInt("Negative"), -12);
    EXPECT_EQ(again.GetString("Nick"), "용사");
    EXPECT_TRUE(again.HasKey("Empty"));
    // An empty string is a stored value: the fallback "x" is for keys that are absent or hold the
    // other kind.
    EXPECT_EQ(again.GetString("Empty", "x"), "");
    EXPECT_FALSE(again.HasKey("Gone"));
    // The first start had no file at all, and that is normal: it must not be logged as a problem.
    EXPECT_TRUE(log.captured().empty());
}

TEST(EnginePreferences, AValueOfTheOtherKindReadsAsTheFallback) {
    TempDirectory dir;
    engine::Logger log = CapturingLogger();
    engine::Preferences prefs(dir.path() / "Preferences.json", log);
    prefs.SetString("Level", "5");
    prefs.SetInt("Name", 5);
    // The text "5" is not converted to a number; the caller gets its fallback of -1.
    EXPECT_EQ(prefs.GetInt("Level", -1), -1);
    EXPECT_EQ(prefs.GetString("Name", "none"), "none");
    prefs.SetInt("Level", 6);  // a key can change kind
    EXPECT_EQ(prefs.GetInt("Level", -1), 6);
}

TEST(EnginePreferences, ChangesReachTheFileOnlyOnSave) {
    TempDirectory dir;
    const fs::path file = dir.path() / "Preferences.json";
    engine::Logger log = CapturingLogger();
    engine::Preferences prefs(file, log);
    prefs.SetInt("A", 1);
    EXPECT_FALSE(fs::exists(file));
    prefs.Save();
    prefs.SetInt("A", 2);
    // The new instance reads 1 from the disk while prefs already holds 2 in memory.
    EXPECT_EQ(engine::Preferences(file, log).GetInt("A"), 1);
}

TEST(EnginePreferences, AnUnreadableFileIsKeptAsideAndTheGameStartsEmpty) {
    TempDirectory dir;
    const fs::path file = dir.path() / "Preferences.json";
    // The entry for Volume is complete and only Nick is cut off, yet nothing is salvaged:
    // HasKey("Volume") must be false.
    const std::string bytes = R"({"Volume": 3, "Nick": "cut off here)";
    WriteFile(file, bytes);
    engine::Logger log = CapturingLogger();

    engine::Preferences prefs(file, log);
    EXPECT_FALSE(prefs.HasKey("Volume"));
    const auto aside = SetAsideFiles(dir.path());
    ASSERT_THAT(aside, SizeIs(1));
    EXPECT_EQ(ReadFile(aside[0]), bytes);
    // A single message has to name both the damaged file and where it went, so the player's data
    // can be found again.
    ASSERT_THAT(log.captured(), SizeIs(1));
    EXPECT_THAT(log.captured()[0], HasSubstr(file.string()));
    EXPECT_THAT(log.captured()[0], HasSubstr(aside[0].string()));

    prefs.SetInt("Volume", 5);
    prefs.Save();
    EXPECT_EQ(engine::Preferences(file, log).GetInt("Volume"), 5);
    // Saving writes a new file under the old name and must leave the kept copy untouched.
    EXPECT_EQ(ReadFile(aside[0]), bytes);
}

using EngineDataDirectory = EngineTest;

TEST_F(EngineDataDirectory, TheEngineKeepsPreferencesInItsDataFolder) {
    // Written before engine() is called, so that the value is there when the engine loads its
    // Preferences.
    WriteFile(dataDir() / "Preferences.json", R"({"Seen": 1})");
    engine();
    EXPECT_EQ(engine::Preferences::Get().GetInt("Seen"), 1);
    engine::Preferences::Get().SetInt("Seen", 2);
    engine::Preferences::Get().Save();
    // Save writes compact JSON, so the space after the colon in the original text is gone.
    EXPECT_EQ(enginetest::ReadFile(dataDir() / "Preferences.json"), R"({"Seen":2})");
}
