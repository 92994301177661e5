#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A folder of a tool's own for the engine's data (preferences), so that a tool never reads or
// touches a player's files; removed at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& tool) {
        std::string pattern = (std::filesystem::temp_directory_path() / (tool + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;  // empty when none could be made
};
