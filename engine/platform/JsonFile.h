#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files that must never be lost or half-written: the save file, the preferences.
namespace JsonFile {

// No such file holds more than a few kilobytes; one this large is not ours, and nothing of it
// is read.
inline constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
// Deeper nesting than any of ours is refused before it is built.
inline constexpr int kMaxDepth = 64;

enum class ReadStatus { Missing, Ok, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    nlohmann::ordered_json value;  // an object when status is Ok
    std::string problem;           // why it is Unreadable
};

// Reads text that must hold one JSON object, at most kMaxBytes long and kMaxDepth deep:
// Ok, or Unreadable with the problem.
ReadResult Parse(std::string_view text);

// Reads a file that must hold one JSON object. A file that is not a regular file (a folder, a
// pipe, a device) or is longer than kMaxBytes is Unreadable before anything of it is read.
ReadResult Read(const std::filesystem::path& file);

// A whole number that fits an int; nothing for any other value (a wrapped number is no value).
std::optional<int> IntOf(const nlohmann::ordered_json& value);

// Writes `text` to a temporary file beside `file`, flushes it to the disk and renames it over
// `file`, so a crash leaves either the old or the new content, and a failure leaves no
// temporary file. With keepBackup the previous content, when it is a good JSON object, stays
// beside it as `file` + ".bak"; when the disk has no room for the new file, that older backup
// gives way first. Returns false, with the problem, when `file` keeps its old content. The new
// content may reach `file` while the backup cannot be kept: true, with that problem.
bool WriteAtomic(const std::filesystem::path& file, std::string_view text, bool keepBackup, std::string& problem);

// Moves an unreadable file out of the way, to `file` + ".unreadable-YYYYMMDD-HHMMSS" (with a
// counter if that exists too), and returns the new path; empty if it could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace JsonFile

}  // namespace engine
