// Files that must never be lost or half-written: atomic replacement, the backup, and what is
// done with a file that cannot be read.

#include "tests/EngineTest.h"

#include "engine/platform/JsonFile.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <sys/stat.h>

using ::testing::HasSubstr;
using ::testing::StartsWith;
using enginetest::ReadFile;
using enginetest::TempDirectory;
using enginetest::WriteFile;

namespace fs = std::filesystem;

namespace {

// Exercises JsonFile against real files, each test in its own temporary folder. A test writes
// through WriteAtomic, usually by way of Written, and then checks the bytes on disk as well as the
// returned status and problem text. Listing shows what else is in the folder, so a left-over
// temporary file or an unexpected backup fails the comparison; it sorts the names because
// directory iteration has no fixed order. Failures are provoked by putting a folder or a plain
// file in the way, which does not depend on the permissions of the user running the tests.
std::vector<std::string> Listing(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The problem of a write that must succeed without one.
std::string Written(const fs::path& file, std::string_view text, bool keepBackup) {
    // The empty string comes back only when the write succeeded and also had nothing to complain
    // about. A write that went through but could not keep its backup returns its problem text
    // here, so comparing with "" covers both outcomes.
    std::string problem;
    if (!engine::JsonFile::WriteAtomic(file, text, keepBackup, problem)) return "failed: " + problem;
    return problem;
}

}  // namespace

TEST(EngineJsonFile, WhatIsWrittenIsReadBackAndNoTemporaryFileRemains) {
    TempDirectory dir;
    const fs::path file = dir.path() / "Save.json";
    const std::string text = R"({"gold":120,"name":"용사","stages":[1,2,3]})";
    ASSERT_EQ(Written(file, text, false), "");
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"Save.json"});

    const auto read = engine::JsonFile::Read(file);
    ASSERT_EQ(read.status, engine::JsonFile::ReadStatus::Ok);
    EXPECT_EQ(read.value["gold"], 120);
    EXPECT_EQ(read.value["name"], "용사");
    EXPECT_EQ(read.value.dump(), text) << "key order is kept";
}

TEST(EngineJsonFile, TheBackupHoldsThePreviousContent) {
    TempDirectory dir;
    const fs::path file = dir.path() / "Save.json";
    ASSERT_EQ(Written(file, R"({"v":1})", true), "");
    // The first write finds no earlier file, so asking for a backup creates none.
    EXPECT_FALSE(fs::exists(dir.path() / "Save.json.bak")) << "nothing to back up yet";
    ASSERT_EQ(Written(file, R"({"v":2})", true), "");
    // The backup is one step behind: after v 2 it holds v 1, and after v 3 it holds v 2. Only one
    // generation is kept, so v 1 is gone by now.
    ASSERT_EQ(Written(file, R"({"v":3})", true), "");
    EXPECT_EQ(ReadFile(file), R"({"v":3})");
    EXPECT_EQ(ReadFile(dir.path() / "Save.json.bak"), R"({"v":2})");
    EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"Save.json", "Save.json.bak"}));

    // The file goes from v 3 to v 4 while the backup stays at v 2, so without keepBackup the two
    // can be more than one write apart.
    ASSERT_EQ(Written(file, R"({"v":4})", false), "");
    EXPECT_EQ(ReadFile(dir.path() / "Save.json.bak"), R"({"v":2})") << "a write without backup leaves it alone";
}

TEST(EngineJsonFile, WritingCreatesMissingFoldersAndReportsFailure) {
    TempDirectory dir;
    const fs::path file = dir.path() / "a" / "b" / "Save.json";
    ASSERT_EQ(Written(file, "{}", true), "");
    EXPECT_EQ(ReadFile(file), "{}");

    // A plain file named like the parent folder makes creating that folder impossible, and the
    // problem has to name the path that is in the way.
    WriteFile(dir.path() / "blocker", "a file where a folder should be");
    std::string problem;
    EXPECT_FALSE(engine::JsonFile::WriteAtomic(dir.path() / "blocker" / "Save.json", "{}", false, problem));
    EXPECT_THAT(problem, HasSubstr((dir.path() / "blocker").string()));
}

TEST(EngineJsonFile, ABackupThatCannotBeKeptStillLetsTheNewContentIn) {
    TempDirectory dir;
    const fs::path file = dir.path() / "Save.json";
    ASSERT_EQ(Written(file, R"({"v":1})", true), "");
    // A file cannot be renamed over a folder, and the child inside keeps the folder from being
    // removed as an empty one, so the backup step is bound to fail.
    fs::create_directories(dir.path() / "Save.json.bak" / "inside");
    std::string problem;
    // Success and a problem text can come together: true says the new content is in place, while
    // the text says the old content was not kept. A caller that looks only at the result misses
    // the lost backup.
    EXPECT_TRUE(engine::JsonFile::WriteAtomic(file, R"({"v":2})", true, problem));
    EXPECT_THAT(problem, HasSubstr("could not be kept as " + (dir.path() / "Save.json.bak").string()));
    EXPECT_EQ(ReadFile(file), R"({"v":2})");
    // Save.json.bak in this listing is the folder made above, still in its place.
    EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"Save.json", "Save.json.bak"})) << "no temporary file";
}

TEST(EngineJsonFile, AFailedReplacementLeavesTheOldFileAndNoTemporaryFile) {
    TempDirectory dir;
    const fs::path file = dir.path() / "Save.json";
    // The same obstacle, now at the target itself: the final rename cannot succeed, so the whole
    // write has to fail.
    fs::create_directories(file / "inside");
    std::string problem;
    EXPECT_FALSE(engine::JsonFile::WriteAtomic(file, "{}", true, problem));
    EXPECT_THAT(problem, HasSubstr("cannot replace " + file.string()));
    // Asking for a backup must not leave one behind either, so the blocking folder stays the only
    // entry.
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"Save.json"});
}

TEST(EngineJsonFile, ReadTellsMissingFromUnreadable) {
    TempDirectory dir;
    // Valid JSON is not enough for Ok: the top level must be an object, so an array or a bare
    // number counts as Unreadable, just like text that is cut off.
    const struct {
        const char* what;
        const char* bytes;  // null: no file
        engine::JsonFile::ReadStatus status;
    } cases[] = {
        {"no file", nullptr, engine::JsonFile::ReadStatus::Missing},
        {"an object", R"({"a": 1})", engine::JsonFile::ReadStatus::Ok},
        {"an empty object", "{}", engine::JsonFile::ReadStatus::Ok},
        {"cut off", R"({"a": )", engine::JsonFile::ReadStatus::Unreadable},
        {"empty", "", engine::JsonFile::ReadStatus::Unreadable},
        {"an array", "[1, 2]", engine::JsonFile::ReadStatus::Unreadable},
        {"a number", "42", engine::JsonFile::ReadStatus::Unreadable},
        {"binary noise", "\x01\xff\xfe{", engine::JsonFile::ReadStatus::Unreadable},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own file name, so the case without a file cannot find one left by
        // another case.
        const fs::path file = dir.path() / ("file" + std::to_string(n++) + ".json");
        // Null skips the write and leads to Missing, whereas "" creates a file of zero bytes,
        // which must be Unreadable.
        if (c.bytes) WriteFile(file, c.bytes);
        EXPECT_EQ(engine::JsonFile::Read(file).status, c.status);
    }
}

TEST(EngineJsonFile, WhatNoSaneFileIsIsRefusedBeforeItIsRead) {
    TempDirectory dir;
    const fs::path pipe = dir.path() / "pipe.json";
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here.
    // Read therefore has to look at the kind of file first, or this test would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path large = dir.path() / "large.json";
    WriteFile(large, "{}");
    // Growing the file sets its size without writing the data out. It ends one byte above the
    // limit, at 4194305 bytes; the expected text below spells out 4194304, so it has to change
    // together with kMaxBytes.
    fs::resize_file(large, engine::JsonFile::kMaxBytes + 1);
    const struct {
        fs::path file;
        const char* problem;
    } cases[] = {
        {pipe, "not a regular file"},
        {dir.path(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {large, "more than the 4194304 it may hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        const auto read = engine::JsonFile::Read(c.file);
        EXPECT_EQ(read.status, engine::JsonFile::ReadStatus::Unreadable);
        EXPECT_THAT(read.problem, HasSubstr(c.problem));
    }

    // The 200000 brackets stay far below the size limit, so it is the depth limit that must refuse
    // them. A parser that recursed once per level could run out of stack on such input.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const auto nested = engine::JsonFile::Parse(R"({"a":)" + deep + "}");
    EXPECT_EQ(nested.status, engine::JsonFile::ReadStatus::Unreadable);
    EXPECT_THAT(nested.problem, HasSubstr("nested more than 64 levels deep"));
    EXPECT_EQ(engine::JsonFile::Parse(std::string(engine::JsonFile::kMaxBytes + 1, ' ')).status,
              engine::JsonFile::ReadStatus::Unreadable);
}

TEST(EngineJsonFile, AnUnreadableFileIsSetAsideWithItsBytes) {
    TempDirectory dir;
    const fs::path file = dir.path() / "Save.json";
    const std::string bytes = "{\"gold\": 12\x00\x01 garbage";
    WriteFile(file, std::string_view(bytes.data(), bytes.size()));
    // SetAside moves the file within its own folder and returns the new path; an empty path means
    // that nothing was set aside.
    const fs::path first = engine::JsonFile::SetAside(file);
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(first.parent_path(), dir.path());
    EXPECT_THAT(first.filename().string(), StartsWith("Save.json.unreadable-"));
    EXPECT_EQ(ReadFile(first), bytes);

    // A second bad file in the same second must not overwrite the first.
    WriteFile(file, "second");
    const fs::path second = engine::JsonFile::SetAside(file);
    ASSERT_FALSE(second.empty());
    // Both files must exist side by side with their own content, so a name that is already taken
    // has to lead to a different one.
    EXPECT_NE(second, first);
    EXPECT_EQ(ReadFile(first), bytes);
    EXPECT_EQ(ReadFile(second), "second");

    // A file that does not exist gives the empty path as well.
    EXPECT_TRUE(engine::JsonFile::SetAside(dir.path() / "Nothing.json").empty());
}
