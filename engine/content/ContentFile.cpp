/*
 * Reads a whole content file into a string, with its type and size checked before the buffer is
 * allocated; a failure gives nullopt and a reason in `problem`.
 */
#include "engine/content/ContentFile.h"

#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::string> ReadContentFile(const std::filesystem::path& file, std::string& problem,
                                           std::uintmax_t maxBytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        problem = error ? error.message() : "not a regular file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        problem = error.message();
        return std::nullopt;
    }
    if (size > maxBytes) {
        problem = std::to_string(size) + " bytes is larger than the " + std::to_string(maxBytes) +
                  " bytes a content file may hold";
        return std::nullopt;
    }
    // Exactly the size found: a file that grows meanwhile is read no further.
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // An early end sets eof along with fail and is accepted; a file that did not open has fail
    // alone.
    if (!in && !in.eof()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    // Cuts the zero padding left when the file shrank after it was measured.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace engine
