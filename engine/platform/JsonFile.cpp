/*
 * Loads and replaces files that hold one JSON object, and hands problems back as text for the
 * caller to show. Reading opens a descriptor, takes a bounded amount from it and passes the text
 * to Parse, which checks length, nesting and type. Writing goes the other way: the text is staged
 * in a temporary file and flushed, the old file is kept as a backup if asked, and a rename puts
 * the staged file in place last. Nothing is remembered between calls; the steps on the disk carry
 * the state, so their order matters.
 */
#include "engine/platform/JsonFile.h"

#include <cerrno>
#include <cstdint>
#include <utility>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::JsonFile {

namespace {

std::string SystemError(const std::string& what, int error) { return what + ": " + std::strerror(error); }

ReadResult Unreadable(std::string problem) { return {ReadStatus::Unreadable, {}, std::move(problem)}; }

std::string TooLong(std::size_t bytes) {
    return std::to_string(bytes) + " bytes, more than the " + std::to_string(kMaxBytes) + " it may hold";
}

// One write may take only part of the text: of 10 bytes it may take 6, and the loop then offers
// the other 4. On failure errno is left for the caller.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            // A signal came before anything was written, so the same bytes are offered again.
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// 0 when `file` holds `text`, flushed to the disk; else the error number, and no `file` is left.
int WriteDurably(const std::filesystem::path& file, std::string_view text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    // A failed write skips fsync, so errno still belongs to the step that failed; it is saved here
    // because close may change it.
    int error = WriteAll(fd, text) && ::fsync(fd) == 0 ? 0 : errno;
    // Closing can report a write that failed late; an earlier error is the one kept.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(file.c_str());
    return error;
}

// A user's used-up quota counts as a full disk: in both cases deleting an old backup can free
// room.
bool NoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

// The rename itself lasts through a crash only once its directory is flushed. Failure is passed
// over, as the new content is already in place.
void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The whole of a regular file of at most kMaxBytes, read from `fd`; else the problem.
bool ReadBounded(int fd, std::string& text, std::string& problem) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        problem = SystemError("cannot read it", errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "not a regular file";
        return false;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxBytes) {
        problem = TooLong(static_cast<std::size_t>(info.st_size));
        return false;
    }
    // At the limit of 4194304 bytes the buffer has 4194305, so a file that grew fills it and Parse
    // refuses the text by its length.
    text.resize(static_cast<std::size_t>(info.st_size) + 1);  // one more shows a file that grew meanwhile
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t n = ::read(fd, text.data() + length, text.size() - length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = SystemError("cannot read it", errno);
            return false;
        }
        // The file's end; one that shrank meanwhile gives just the bytes that were read.
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
    }
    text.resize(length);
    return true;
}

// Gives `file` the second name `backup`: the same data under a second name where the file
// system allows (which needs no room), else a copy.
bool KeepAsBackup(const std::filesystem::path& file, const std::filesystem::path& backup, std::string& problem) {
    // The backup is staged too, so an older one stays whole until the rename. Any leftover staged
    // file goes first, since link fails on a name that exists.
    const std::filesystem::path staged = backup.string() + ".tmp";
    ::unlink(staged.c_str());
    // A link shares the file's data, so it keeps the old content only because WriteAtomic replaces
    // the file by renaming and does not write into it.
    int error = ::link(file.c_str(), staged.c_str()) == 0 ? 0 : errno;
    if (error != 0) {
        std::string text, ignored;
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const bool read = fd >= 0 && ReadBounded(fd, text, ignored);
        if (fd >= 0) ::close(fd);
        error = read ? WriteDurably(staged, text) : EIO;
    }
    if (error == 0 && ::rename(staged.c_str(), backup.c_str()) != 0) error = errno;
    ::unlink(staged.c_str());  // left when the backup already was the file under a second name
    if (error != 0) problem = SystemError("the previous file could not be kept as " + backup.string(), error);
    return error == 0;
}

}  // namespace

ReadResult Parse(std::string_view text) {
    if (text.size() > kMaxBytes) return Unreadable(TooLong(text.size()));
    // Once set, the flag refuses every later value as well, up to the outermost, so the rest is
    // not built.
    bool tooDeep = false;
    const auto depthLimit = [&tooDeep](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    auto value = nlohmann::ordered_json::parse(text, depthLimit, false);
    // Asked before the discarded check, because a refused document is discarded too and would be
    // reported as not JSON.
    if (tooDeep) return Unreadable("nested more than " + std::to_string(kMaxDepth) + " levels deep");
    if (value.is_discarded()) return Unreadable("not JSON");
    if (!value.is_object()) return Unreadable("not a JSON object");
    return {ReadStatus::Ok, std::move(value), {}};
}

ReadResult Read(const std::filesystem::path& file) {
    // Without blocking: a pipe in the file's place must not hang the reader.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is no folder, so the file cannot exist: both
        // give the default result, Missing.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return Unreadable(SystemError("cannot open it", errno));
    }
    std::string text, problem;
    const bool read = ReadBounded(fd, text, problem);
    ::close(fd);
    return read ? Parse(text) : Unreadable(std::move(problem));
}

std::optional<int> IntOf(const nlohmann::ordered_json& value) {
    // The range is checked in the type the number is stored in, before narrowing: 3000000000 is
    // above 2147483647 and gives nothing, -5 gives -5, and 1.0 is no integer and gives nothing.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    return fits ? std::optional(value.get<int>()) : std::nullopt;
}

bool WriteAtomic(const std::filesystem::path& file, std::string_view text, bool keepBackup, std::string& problem) {
    problem.clear();
    std::error_code error;
    const std::filesystem::path directory = file.parent_path();
    // A bare file name has no parent and needs no folder made.
    if (!directory.empty()) std::filesystem::create_directories(directory, error);
    if (error) {
        problem = "cannot create " + directory.string() + ": " + error.message();
        return false;
    }

    const std::filesystem::path temporary = file.string() + ".tmp";
    const std::filesystem::path backup = file.string() + ".bak";
    // Only a good file becomes the backup; an older backup then gives way when the disk has
    // room for the new file only.
    const bool backUp = keepBackup && Read(file).status == ReadStatus::Ok;
    int written = WriteDurably(temporary, text);
    // Only the older backup is given up, and the write is tried once more; the current file is
    // still untouched. With no backup to delete, the first error stands.
    if (NoRoom(written) && backUp && ::unlink(backup.c_str()) == 0) written = WriteDurably(temporary, text);
    if (written != 0) {
        problem = SystemError("cannot write " + temporary.string(), written);
        return false;
    }
    std::string backupProblem;
    // Must come before the rename, after which the name leads to the new content. A failure here
    // does not stop the write.
    if (backUp) KeepAsBackup(file, backup, backupProblem);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        problem = SystemError("cannot replace " + file.string(), errno);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(directory.empty() ? std::filesystem::path(".") : directory);
    problem = std::move(backupProblem);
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
    // A rename would silently replace an existing target, so a second file set aside within the
    // same second gets "-2", the next "-3".
    for (int n = 2; std::filesystem::exists(target, error); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, error);
    return error ? std::filesystem::path() : target;
}

}  // namespace engine::JsonFile
