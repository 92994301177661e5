/*
 * Turns engine callbacks and per-frame calls into text lines gathered in one buffer. Start opens
 * the file, writes the header and registers the recorder as input observer; from then on the
 * callbacks, FrameTime and AfterFrame build Recording::Events, which Write formats and WriteLine
 * appends. The buffer goes to the file when it is full, when the stage index changes, and in
 * Finish and the destructor. Without a call to Finish the file gets no end line and reads as cut
 * short.
 */
#include "game/replay/Recorder.h"

#include "engine/Engine.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/replay/GameState.h"

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;  // a room's presses and more: no allocation while playing

}  // namespace

std::unique_ptr<Recorder> Recorder::Start(engine::Engine& engine, const std::filesystem::path& file,
                                          const Recording::Header& header, std::string& problem) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        problem = "cannot write the recording " + file.string();
        return nullptr;
    }
    std::unique_ptr<Recorder> recorder(new Recorder(engine, file, out));
    recorder->WriteLine(Recording::HeaderLine(header));
    recorder->NoteScreen();
    recorder->Flush();
    // Registered last, so no input can be written ahead of the header, which the reader expects on
    // the first line.
    engine.ObserveInput(recorder.get());
    return recorder;
}

Recorder::Recorder(engine::Engine& engine, std::filesystem::path path, std::FILE* file)
    : m_engine(engine), m_path(std::move(path)), m_file(file) {
    m_buffer.reserve(kBufferBytes);
}

Recorder::~Recorder() {
    // Unhooked first, so the engine is not left observing through a dying object; the engine must
    // therefore outlive the recorder.
    m_engine.ObserveInput(nullptr);
    Flush();
    std::fclose(m_file);
}

std::uint64_t Recorder::FrameNow() const {
    // Inside a frame, frameCount already includes it; between frames, input belongs to the next.
    // After 10 frames, a key pressed before the next one starts is noted for frame 11, and so is
    // one pressed while that frame runs.
    return m_engine.clock().frameCount + (m_engine.inFrame() ? 0 : 1);
}

void Recorder::FrameTime(std::int64_t microseconds) {
    if (microseconds == m_frameTime) return;
    m_frameTime = microseconds;
    Recording::Event event{.kind = Recording::Event::Kind::FrameTime, .frame = FrameNow()};
    event.microseconds = microseconds;
    Write(event);
}

void Recorder::NoteScreen() {
    const engine::RenderDevice& screen = m_engine.renderDevice();
    if (screen.width() == m_width && screen.height() == m_height) return;
    m_width = screen.width();
    m_height = screen.height();
    Recording::Event event{.kind = Recording::Event::Kind::Screen, .frame = FrameNow()};
    event.width = m_width;
    event.height = m_height;
    Write(event);
}

void Recorder::AfterFrame() {
    NoteScreen();
    const engine::Clock& clock = m_engine.clock();
    // The tiny tolerance covers rounding in the time, which may stop just short of a mark. Marks
    // already passed are skipped together: if time jumps from 4 s to 12 s, one checkpoint is
    // written and the next is due at 15 s.
    if (clock.time + 1e-9 >= m_nextCheckpoint) {
        while (m_nextCheckpoint <= clock.time + 1e-9) m_nextCheckpoint += kCheckpointSeconds;
        Recording::Event event{.kind = Recording::Event::Kind::Checkpoint, .frame = clock.frameCount};
        event.hash = GameState::Hash();
        event.room = GameState::RoomID();
        event.seconds = clock.time;
        Write(event);
    }
    const int stage = Managers::Instance() ? Managers::Game().StageIndex : 0;
    if (stage != m_stageIndex) {
        m_stageIndex = stage;
        Flush();
    }
}

void Recorder::Finish() {
    if (m_finished) return;
    m_finished = true;
    WriteLine(Recording::EndLine(m_engine.clock().frameCount, GameState::Hash()));
    Flush();
}

void Recorder::OnKey(engine::Key key) {
    Recording::Event event{.kind = Recording::Event::Kind::Key, .frame = FrameNow()};
    event.key = key;
    Write(event);
}

// The queued flag picks the route in a replay: queued pointers are fed before the frame, the
// others pressed while it runs.
void Recorder::OnPointer(const engine::PointerInput& pointer, bool queued) {
    Recording::Event event{.kind = Recording::Event::Kind::Pointer, .frame = FrameNow()};
    event.pointer = pointer;
    event.queued = queued;
    Write(event);
}

void Recorder::OnApplicationPaused(bool paused) {
    Recording::Event event{.kind = Recording::Event::Kind::Pause, .frame = FrameNow()};
    event.paused = paused;
    Write(event);
}

void Recorder::OnPostedWork(std::size_t count) {
    Recording::Event event{.kind = Recording::Event::Kind::Posted, .frame = FrameNow()};
    event.posted = count;
    Write(event);
}

void Recorder::Write(const Recording::Event& event) { WriteLine(Recording::EventLine(event)); }

void Recorder::WriteLine(const std::string& line) {
    m_buffer += line;
    m_buffer += '\n';
    if (m_buffer.size() >= kBufferBytes) Flush();
}

void Recorder::Flush() {
    if (m_buffer.empty()) return;
    const bool written = std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) == m_buffer.size();
    if ((!written || std::fflush(m_file) != 0) && !m_writeFailed) {
        m_writeFailed = true;  // the game goes on; the recording is cut where the disk refused it
        const std::string problem = "cannot write the recording " + m_path.string() + " (the disk refused it)";
        std::fprintf(stderr, "gatebound: %s\n", problem.c_str());
        m_engine.logger().Error(problem);
    }
    // Cleared after a failed write too, so the buffer does not keep growing; those lines are not
    // tried again.
    m_buffer.clear();
}
