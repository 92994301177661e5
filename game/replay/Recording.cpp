/*
 * Converts a recording between its structs and its JSON lines. HeaderLine, EventLine and EndLine
 * each make one line; Read takes a file line by line, sends the first to ParseHeader and the later
 * ones to ParseEvent, and handles the end line itself. The writing and parsing halves share the
 * name tables and field names, so a field changed in one must be changed in the other. Events are
 * told apart by which field a line holds, not by a type field.
 */
#include "game/replay/Recording.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>

namespace {

using Event = Recording::Event;
using Kind = Event::Kind;
using Phase = engine::PointerInput::Phase;

// Read accepts this number alone, so raising it makes every recording written before unreadable.
constexpr int kFormat = 1;
constexpr const char* kMagic = "gatebound recording";

// The keys by name, in the order of engine::Key (a key added there needs its name here).
constexpr std::array<const char*, static_cast<std::size_t>(engine::Key::Count)> kKeyNames = {
    "Space",    "Up",      "W",       "K",        "X",       "J",       "A",
    "S",        "Escape",  "Return",  "Tab",      "PadSouth", "PadWest", "PadEast",
    "PadNorth", "PadStart", "PadBack", "PadLeftShoulder", "PadRightShoulder"};
// The array is sized by Key::Count and missing entries are null, so a key added without a name
// leaves the last entry null and stops the build. Names in the wrong order are not caught here.
static_assert(kKeyNames.back() != nullptr, "every key has its name");
// In the order of PointerInput::Phase, since the index is cast to the enum and back.
constexpr std::array<const char*, 3> kPhaseNames = {"down", "move", "up"};

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<const char*, N>& names, const std::string& name) {
    // The index found is the enum's value, which is why the tables must follow the enums' order.
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return i;
    return std::nullopt;
}

// The event a line holds, or why it holds none.
std::optional<Event> ParseEvent(const nlohmann::json& line, std::string& problem) {
    Event event;
    // Checked ahead of the try block so that a bad frame gets its own message. A negative or
    // fractional "f" is refused too, as it is not an unsigned number.
    if (!line.is_object() || !line.contains("f") || !line["f"].is_number_unsigned()) {
        problem = "a line without its frame \"f\"";
        return std::nullopt;
    }
    event.frame = line["f"].get<std::uint64_t>();
    try {
        // The first field found decides the kind, so a new event needs a field name that no other
        // kind uses. The throws below all end in the catch at the bottom, which turns them into
        // the problem text.
        if (line.contains("key")) {
            event.kind = Kind::Key;
            const auto key = IndexOf(kKeyNames, line["key"].get<std::string>());
            if (!key) throw std::invalid_argument("an unknown key " + line["key"].dump());
            event.key = static_cast<engine::Key>(*key);
        } else if (line.contains("pointer")) {
            event.kind = Kind::Pointer;
            const auto phase = IndexOf(kPhaseNames, line["pointer"].get<std::string>());
            if (!phase) throw std::invalid_argument("an unknown pointer phase " + line["pointer"].dump());
            event.pointer = {static_cast<Phase>(*phase), line.at("id").get<std::int64_t>(),
                             {line.at("x").get<float>(), line.at("y").get<float>()}};
            // A line without the flag counts as queued, the same default as Event has.
            event.queued = line.value("queued", true);
        } else if (line.contains("pause")) {
            event.kind = Kind::Pause;
            event.paused = line["pause"].get<bool>();
        } else if (line.contains("posted")) {
            event.kind = Kind::Posted;
            event.posted = line["posted"].get<std::size_t>();
            if (event.posted == 0) throw std::invalid_argument("no posted work");
        } else if (line.contains("us")) {
            event.kind = Kind::FrameTime;
            event.microseconds = line["us"].get<std::int64_t>();
            if (event.microseconds <= 0) throw std::invalid_argument("a frame time of no length");
        } else if (line.contains("screen")) {
            event.kind = Kind::Screen;
            event.width = line["screen"].at(0).get<int>();
            event.height = line["screen"].at(1).get<int>();
            if (event.width <= 0 || event.height <= 0) throw std::invalid_argument("a screen of no size");
        } else if (line.contains("check")) {
            event.kind = Kind::Checkpoint;
            const auto hash = HashFromText(line["check"].get<std::string>());
            if (!hash) throw std::invalid_argument("a checkpoint hash that is not 16 hexadecimal digits");
            event.hash = *hash;
            // Room and time may be missing: the replay compares only the hash and uses these two
            // to describe a divergence.
            event.room = line.value("room", 0);
            event.seconds = line.value("time", 0.0);
        } else {
            throw std::invalid_argument("a line that is no event");
        }
    } catch (const std::exception& e) {  // a value of the wrong type or a missing one, too
        problem = e.what();
        return std::nullopt;
    }
    return event;
}

std::optional<Recording::Header> ParseHeader(const nlohmann::json& line, std::string& problem) {
    if (!line.is_object() || line.value("gatebound", "") != kMagic) {
        problem = "its first line is not the header of a recording";
        return std::nullopt;
    }
    // Tested before the other fields, so a file of another format is reported as that and not as
    // an incomplete header. A missing format counts as 0 and is refused.
    if (line.value("format", 0) != kFormat) {
        problem = "it is of format " + line.value("format", nlohmann::json()).dump() + ", this build reads " +
                  std::to_string(kFormat);
        return std::nullopt;
    }
    Recording::Header header;
    try {
        header.version = line.at("version").get<std::string>();
        header.contentHash = line.at("content").get<std::string>();
        header.seed = line.at("seed").get<std::uint32_t>();
        header.scene = line.at("scene").get<std::string>();
        header.autoplay = line.at("autoplay").get<bool>();
        header.episode = line.at("episode").get<int>();
        header.revive = line.value("revive", "no");
        // The field must be there even when no room was chosen: null means an ordinary run, while
        // a missing "room" makes at() throw and the header incomplete.
        if (!line.at("room").is_null()) header.room = line["room"].get<int>();
        header.recordedFrameTimes = line.at("frameTimes").get<std::string>() == "recorded";
        for (const auto& [name, bytes] : line.at("data").items())
            if (!bytes.is_null()) header.dataFiles[name] = bytes.get<std::string>();
    } catch (const std::exception& e) {
        problem = std::string("its header is incomplete: ") + e.what();
        return std::nullopt;
    }
    return header;
}

}  // namespace

std::string HashText(std::uint64_t hash) {
    // Sixteen digits and the terminator. Zeros pad the left, so 255 becomes 00000000000000ff and
    // passes the length check in HashFromText.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

std::optional<std::uint64_t> HashFromText(const std::string& text) {
    std::uint64_t hash = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hash, 16);
    // All three tests are needed: the length refuses "ff", which parses well but is not padded,
    // and the end pointer refuses 16 characters of which only the first few are hexadecimal.
    // Sixteen digits cannot overflow 64 bits.
    if (text.size() != 16 || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return hash;
}

std::string Recording::HeaderLine(const Header& header) {
    // The ordered type keeps fields as they are added; the plain one would sort them by name.
    nlohmann::ordered_json line;
    line["gatebound"] = kMagic;
    line["format"] = kFormat;
    line["version"] = header.version;
    line["content"] = header.contentHash;
    line["seed"] = header.seed;
    line["scene"] = header.scene;
    line["autoplay"] = header.autoplay;
    line["episode"] = header.episode;
    line["revive"] = header.revive;
    line["room"] = header.room ? nlohmann::ordered_json(*header.room) : nlohmann::ordered_json();
    line["frameTimes"] = header.recordedFrameTimes ? "recorded" : "fixed";
    // Refers into the line's own storage, which may move when a field is added, so add new header
    // fields above this. Each name in kDataFiles gets an entry, null when the file was absent.
    nlohmann::ordered_json& data = line["data"] = nlohmann::ordered_json::object();
    for (const char* name : kDataFiles) {
        const auto file = header.dataFiles.find(name);
        data[name] = file == header.dataFiles.end() ? nlohmann::ordered_json() : nlohmann::ordered_json(file->second);
    }
    // Bytes that are no UTF-8 (a damaged save) are kept as they are read back: replaced.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Recording::EventLine(const Event& event) {
    // snprintf cuts a line that does not fit, and a cut line is no longer JSON. The longest
    // pointer line, with 20-character frame and id, takes 124 characters; check the sum again when
    // adding a field.
    char line[160];
    const auto frame = static_cast<unsigned long long>(event.frame);
    switch (event.kind) {
        case Kind::Key:
            std::snprintf(line, sizeof line, R"({"f":%llu,"key":"%s"})", frame,
                          kKeyNames[static_cast<std::size_t>(event.key)]);
            break;
        case Kind::Pointer:
            // Nine significant digits are enough to get the same float back: 0.1f is written as
            // 0.100000001. Fewer could shift a replayed press slightly.
            std::snprintf(line, sizeof line, R"({"f":%llu,"pointer":"%s","id":%lld,"x":%.9g,"y":%.9g,"queued":%s})",
                          frame, kPhaseNames[static_cast<std::size_t>(event.pointer.phase)],
                          static_cast<long long>(event.pointer.pointerId), static_cast<double>(event.pointer.position.x),
                          static_cast<double>(event.pointer.position.y), event.queued ? "true" : "false");
            break;
        case Kind::Pause:
            std::snprintf(line, sizeof line, R"({"f":%llu,"pause":%s})", frame, event.paused ? "true" : "false");
            break;
        case Kind::Posted:
            std::snprintf(line, sizeof line, R"({"f":%llu,"posted":%zu})", frame, event.posted);
            break;
        case Kind::FrameTime:
            std::snprintf(line, sizeof line, R"({"f":%llu,"us":%lld})", frame,
                          static_cast<long long>(event.microseconds));
            break;
        case Kind::Screen:
            std::snprintf(line, sizeof line, R"({"f":%llu,"screen":[%d,%d]})", frame, event.width, event.height);
            break;
        case Kind::Checkpoint:
            // The time is rounded to milliseconds, so 5.0166667 reads back as 5.017; it is meant
            // for reports, not for an exact comparison.
            std::snprintf(line, sizeof line, R"({"f":%llu,"check":"%s","room":%d,"time":%.3f})", frame,
                          HashText(event.hash).c_str(), event.room, event.seconds);
            break;
    }
    return line;
}

std::string Recording::EndLine(std::uint64_t frames, std::uint64_t hash) {
    // Has no "f" field, for example {"end":600,"hash":"00000000000000ff"}, so Read must pick it
    // out before ParseEvent, which would refuse it.
    return R"({"end":)" + std::to_string(frames) + R"(,"hash":")" + HashText(hash) + "\"}";
}

std::optional<Recording> Recording::Read(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = file.string() + ": cannot be read";
        return std::nullopt;
    }
    Recording recording;
    std::string text;
    std::size_t number = 0;
    auto fail = [&](const std::string& what) {
        problem = file.string() + (number > 1 ? ": line " + std::to_string(number) + ": " : ": ") + what;
        return std::nullopt;
    };
    bool ended = false;
    while (std::getline(in, text)) {
        ++number;
        const bool whole = !in.eof();  // a last line without its line break was cut off while written
        const auto line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_discarded()) {
            // A file ending in {"f":12,"ke keeps all events before that line and leaves endFrame
            // empty. The same text followed by a line break is an error, and so is a broken first
            // line, since nothing can be replayed without a header. A last line that lacks only
            // its line break still parses and is used.
            if (!whole && number > 1) break;
            return fail(number == 1 ? "it is not a recording (its first line is no JSON)" : "it is no JSON");
        }
        if (number == 1) {
            auto header = ParseHeader(line, problem);
            if (!header) return fail(problem);
            recording.header = std::move(*header);
            continue;
        }
        if (ended) return fail("a line after the end");
        if (line.is_object() && line.contains("end")) {
            // Every type is tested before get is called, because no catch surrounds this branch.
            if (!line["end"].is_number_unsigned() || !line.contains("hash") || !line["hash"].is_string() ||
                !HashFromText(line["hash"].get<std::string>()))
                return fail("an end without its frame count and hash");
            recording.endFrame = line["end"].get<std::uint64_t>();
            recording.endHash = *HashFromText(line["hash"].get<std::string>());
            ended = true;
            continue;
        }
        auto event = ParseEvent(line, problem);
        if (!event) return fail(problem);
        // Replayer walks the events with cursors that only move forward, so frames may repeat but
        // not go back: 7, 7, 9 is accepted, 7, 9, 8 is refused.
        if (!recording.events.empty() && event->frame < recording.events.back().frame)
            return fail("frame " + std::to_string(event->frame) + " comes after frame " +
                        std::to_string(recording.events.back().frame));
        recording.events.push_back(*event);
    }
    if (number == 0) return fail("it is empty");
    return recording;
}
