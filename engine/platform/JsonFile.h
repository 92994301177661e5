#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Files that must never be lost or half-written: the save file, the preferences.
namespace JsonFile {

enum class ReadStatus { Missing, Ok, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    nlohmann::ordered_json value;  // an object when status is Ok
};

// Reads a file that must hold one JSON object. Anything else is Unreadable.
ReadResult Read(const std::filesystem::path& file);

// Writes `text` to a temporary file beside `file`, flushes it to the disk and renames it
// over `file`, so a crash leaves either the old or the new content. With keepBackup the
// previous content, when it is a good JSON object, is first kept as `file` + ".bak". False,
// with what went wrong in `problem`, when the file could not be written.
bool WriteAtomic(const std::filesystem::path& file, std::string_view text, bool keepBackup, std::string& problem);

// Moves an unreadable file out of the way, to `file` + ".unreadable-YYYYMMDD-HHMMSS" (with a
// counter if that exists too), and returns the new path; empty if it could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace JsonFile

}  // namespace engine
