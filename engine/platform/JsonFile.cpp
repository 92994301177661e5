#include "engine/platform/JsonFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine::JsonFile {

namespace {

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ReadResult Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::filesystem::exists(file) ? ReadStatus::Unreadable : ReadStatus::Missing, {}};
    auto value = nlohmann::ordered_json::parse(ReadBytes(file), nullptr, false);
    if (value.is_discarded() || !value.is_object()) return {ReadStatus::Unreadable, {}};
    return {ReadStatus::Ok, std::move(value)};
}

bool WriteAtomic(const std::filesystem::path& file, std::string_view text, bool keepBackup, std::string& problem) {
    auto fail = [&problem](std::string why) {
        problem = std::move(why);
        return false;
    };
    std::error_code error;
    const std::filesystem::path directory = file.parent_path();
    if (!directory.empty()) std::filesystem::create_directories(directory, error);
    if (error) return fail("cannot create " + directory.string() + ": " + error.message());

    const std::filesystem::path temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(SystemError("cannot create " + temporary.string()));
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const std::string writeError = written ? std::string() : SystemError("cannot write " + temporary.string());
    ::close(fd);
    if (!written) {
        std::filesystem::remove(temporary, error);
        return fail(writeError);
    }

    // Only a good file becomes the backup, and it is written as durably as the file itself.
    if (keepBackup) {
        if (const ReadResult previous = Read(file); previous.status == ReadStatus::Ok) {
            std::string backupProblem;
            if (!WriteAtomic(file.string() + ".bak", ReadBytes(file), false, backupProblem))
                return fail("cannot keep a backup: " + backupProblem);
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) return fail("cannot replace " + file.string() + ": " + error.message());
    SyncDirectory(directory.empty() ? std::filesystem::path(".") : directory);
    return true;
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".unreadable-" + stamp;
    std::filesystem::path target = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(target, error); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, error);
    return error ? std::filesystem::path() : target;
}

}  // namespace engine::JsonFile
