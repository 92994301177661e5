#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The largest authored file a reader takes (a table, a template, a skeleton, a sound recipe):
// far above any the game ships, far below what would strain a phone's memory.
constexpr std::uintmax_t kMaxContentFileBytes = 16u << 20;

// The whole of a content file; nullopt with the problem ("not a regular file", "12 MiB is
// larger than ...") when it is not a regular file, is too large or cannot be read. The
// problem does not name the file: the caller does.
std::optional<std::string> ReadContentFile(const std::filesystem::path& file, std::string& problem,
                                           std::uintmax_t maxBytes = kMaxContentFileBytes);

}  // namespace engine
