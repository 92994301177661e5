/*
 * Checks the text format of a recording: a header line, one JSON line per event with its frame
 * number, and an end line with the frame count and a hash. HeaderLine, EventLine and EndLine give
 * lines without a line break, which the tests join with "\n", write to a file and hand to Read.
 * Read returns either the parsed recording or nothing, with the reason in its second argument. A
 * broken line in the middle makes it refuse the file, while a broken last line is taken as a
 * recording that was cut off.
 */
#include "../../EngineTest.h"
#include "game/replay/Recording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Event = Recording::Event;
using Kind = Event::Kind;

class RecordingTest : public ::testing::Test {
protected:
    std::filesystem::path Written(const std::string& text) {
        // The name is the same for each call, so a later text replaces the earlier one within a
        // test.
        const auto file = m_folder.path() / "run.rec";
        enginetest::WriteFile(file, text);
        return file;
    }
    // A valid first line, for the tests whose subject is what follows it.
    std::string header() const {
        Recording::Header h{.version = "1.2.3", .contentHash = "00000000000000ab", .seed = 7, .scene = "GameScene"};
        return Recording::HeaderLine(h);
    }

    enginetest::TempDirectory m_folder{"gatebound-recording"};
};

// What is written reads back as it was: the header with the start's files (any bytes of a JSON
// text), every kind of line, and the end.
TEST_F(RecordingTest, ReadsBackWhatItWrote) {
    // The seed is the largest 32-bit unsigned value, which would not survive a detour through a
    // signed int.
    Recording::Header h{.version = "1.2.3", .contentHash = "00000000000000ab", .seed = 4294967295u,
                        .scene = "GameScene", .autoplay = true, .episode = 2, .room = 2001,
                        .recordedFrameTimes = true};
    // The file's content is itself JSON with quotes, backslashes and a line break. It has to be
    // escaped inside the header, or it would split the header over two lines.
    h.dataFiles["SaveData.json"] = "{\"Gold\":12,\"name\":\"a \\\"quoted\\\" one\"}\n";
    h.dataFiles["Preferences.json"] = "{}";
    // The frames run 1, 1, 12, 12, 40, 300: events may share a frame but must not go back to an
    // earlier one.
    std::vector<Event> events(6);
    events[0] = {.kind = Kind::Screen, .frame = 1};
    events[0].width = 708;
    events[0].height = 1260;
    events[1] = {.kind = Kind::FrameTime, .frame = 1};
    events[1].microseconds = 16683;
    events[2] = {.kind = Kind::Key, .frame = 12, .key = engine::Key::PadRightShoulder};
    events[3] = {.kind = Kind::Pointer, .frame = 12, .pointer = {engine::PointerInput::Phase::Move, 3, {561.25f, 0.1f}},
                 .queued = false};
    events[4] = {.kind = Kind::Pause, .frame = 40, .paused = true};
    // The hash uses the top bit of its 64 bits, so storing it as a signed number or as a double
    // would lose it.
    events[5] = {.kind = Kind::Checkpoint, .frame = 300, .hash = 0xfedcba9876543210ull, .room = 1001, .seconds = 5};
    std::string text = Recording::HeaderLine(h) + "\n";
    for (const Event& e : events) text += Recording::EventLine(e) + "\n";
    text += Recording::EndLine(900, 0x0123456789abcdefull) + "\n";

    std::string problem;
    const auto read = Recording::Read(Written(text), problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->header.version, "1.2.3");
    EXPECT_EQ(read->header.contentHash, "00000000000000ab");
    EXPECT_EQ(read->header.seed, 4294967295u);
    EXPECT_EQ(read->header.scene, "GameScene");
    EXPECT_TRUE(read->header.autoplay);
    EXPECT_EQ(read->header.episode, 2);
    EXPECT_EQ(read->header.room, 2001);
    EXPECT_TRUE(read->header.recordedFrameTimes);
    EXPECT_EQ(read->header.dataFiles, h.dataFiles);
    ASSERT_EQ(read->events.size(), events.size());
    // Events are compared by the lines they produce, which covers the fields written for each kind
    // without needing an equality operator.
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(Recording::EventLine(read->events[i]), Recording::EventLine(events[i])) << "event " << i;
    EXPECT_EQ(read->events[3].pointer.position.x, 561.25f);
    // 0.1f has no exact binary form, so equality holds only if enough digits were written to
    // restore the same float.
    EXPECT_EQ(read->events[3].pointer.position.y, 0.1f);  // a float's every bit
    EXPECT_EQ(read->endFrame, 900u);
    EXPECT_EQ(read->endHash, 0x0123456789abcdefull);
}

// A file that is no whole recording is refused, naming the file, the line and what is wrong.
TEST_F(RecordingTest, RefusesWhatIsNoRecordingNamingTheLine) {
    const std::string h = header();
    struct Case {
        std::string text;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"", "it is empty"},
        {"no json here\n", "it is not a recording (its first line is no JSON)"},
        {"{\"some\":\"json\"}\n", "its first line is not the header of a recording"},
        {R"({"gatebound":"gatebound recording","format":2})" "\n", "it is of format 2, this build reads 1"},
        {R"({"gatebound":"gatebound recording","format":1,"version":"1"})" "\n", "its header is incomplete"},
        {h + "\n{\"key\":\"Space\"}\n", "line 2: a line without its frame \"f\""},
        {h + "\n{\"f\":3,\"key\":\"Q\"}\n", "line 2: an unknown key \"Q\""},
        {h + "\n{\"f\":3,\"pointer\":\"down\",\"id\":-1}\n", "line 2: "},
        {h + "\n{\"f\":3,\"us\":0}\n", "line 2: a frame time of no length"},
        {h + "\n{\"f\":3,\"screen\":[0,10]}\n", "line 2: a screen of no size"},
        {h + "\n{\"f\":3,\"check\":\"12\"}\n", "line 2: a checkpoint hash that is not 16 hexadecimal digits"},
        {h + "\n{\"f\":3,\"jump\":true}\n", "line 2: a line that is no event"},
        {h + "\n{\"f\":9,\"key\":\"X\"}\n{\"f\":4,\"key\":\"X\"}\n", "line 3: frame 4 comes after frame 9"},
        {h + "\n{\"end\":5}\n", "line 2: an end without its frame count and hash"},
        {h + "\n{\"end\":5,\"hash\":\"0000000000000000\"}\n{\"f\":6,\"key\":\"X\"}\n", "line 3: a line after the end"},
        {h + "\n{\"f\":3,\"key\":\"X\"\n{\"f\":4,\"key\":\"X\"}\n", "line 2: it is no JSON"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto file = Written(c.text);
        EXPECT_FALSE(Recording::Read(file, problem)) << c.text;
        // The problem text must begin with the file's path, then give the line or the reason.
        EXPECT_TRUE(problem.starts_with(file.string() + ": ")) << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << "\n gave: " << problem;
    }
}

// A recording cut off while it was written (its last line half there, no end) is read up to its
// last whole line, and known to be cut.
TEST_F(RecordingTest, ACutRecordingReadsUpToItsLastWholeLine) {
    std::string problem;
    const auto read = Recording::Read(Written(header() + "\n{\"f\":3,\"key\":\"X\"}\n{\"f\":4,\"ke"), problem);
    ASSERT_TRUE(read) << problem;
    ASSERT_EQ(read->events.size(), 1u);
    EXPECT_EQ(read->events[0].frame, 3u);
    // The empty end frame is how a caller can tell a cut recording from a finished one.
    EXPECT_FALSE(read->endFrame);
}

}  // namespace
