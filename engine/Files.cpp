#include "engine/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "engine/FileWriteError.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd_) : fd(fd_) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    int Get() const { return fd; }
    // Returns 0 or the errno of a failed close, which can report a delayed write error.
    int Close() {
        int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

int WriteFully(int fd, std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

std::string TemporaryPrefixFor(const fs::path& path) {
    return "." + path.filename().string() + ".tmp-";
}

fs::path TemporaryPathFor(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    return FolderOf(path) / (TemporaryPrefixFor(path) + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++));
}

// Creates a temporary file for path. A kill in the middle of a write leaves its temporary file
// behind, and a later run can get the same process id (a container starts the game with the same
// one every time), so a taken name moves on to the next one instead of failing the save.
int CreateTemporaryFor(const fs::path& path, fs::path& temp) {
    constexpr int ATTEMPTS = 1000;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        temp = TemporaryPathFor(path);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Removes the temporary files of path left by runs that were killed inside a write: those of
// process ids that no longer run. Those of running processes, this one included, may be in use.
void RemoveLeftoverTemporaries(const fs::path& path) {
    const std::string prefix = TemporaryPrefixFor(path);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(path), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        pid_t pid = 0;
        const auto [end, fault] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (fault != std::errc() || end == rest.data() + rest.size() || *end != '-')
            continue;
        if (pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
            ::unlink(entry.path().c_str());
    }
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const fs::path& path,
                                                        std::uintmax_t maxSize, std::string* why) {
    auto fail = [&](const std::string& reason) -> std::optional<std::vector<uint8_t>> {
        if (why)
            *why = reason;
        else
            Log::Warning(reason);
        return std::nullopt;
    };
    // Without O_NONBLOCK a FIFO put in the place of a file would hold the open until some
    // writer came, for ever at start; the type check below then refuses it.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) {
        int error = errno;
        if (error != ENOENT)
            return fail("Cannot open " + path.string() + ": " + ErrnoText(error));
        if (why)
            *why = "there is no " + path.string();
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return fail("Cannot inspect " + path.string() + ": " + ErrnoText(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return fail("Cannot read " + path.string() + ": not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxSize) {
        return fail("Refusing to read " + path.string() + ": " + std::to_string(info.st_size) +
                    " bytes is more than the limit of " + std::to_string(maxSize));
    }
    std::vector<uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // Read to the end, not to the size seen above, so a file that grew meanwhile is caught. One
    // byte of room past the limit tells a file at the limit from one beyond it.
    for (;;) {
        if (done == bytes.size()) {
            bytes.resize(std::min<std::uintmax_t>(maxSize + 1, bytes.size() * 2 + 4096));
        }
        ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail("Cannot read " + path.string() + ": " + ErrnoText(errno));
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
        if (done > maxSize) {
            return fail("Refusing to read " + path.string() + ": it grew past the limit of " +
                        std::to_string(maxSize) + " bytes");
        }
    }
    bytes.resize(done);
    return bytes;
}

std::optional<std::string> Files::ReadAllText(const fs::path& path, std::uintmax_t maxSize,
                                              std::string* why) {
    auto bytes = ReadAllBytes(path, maxSize, why);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void Files::WriteAllBytesAtomic(const fs::path& path, std::span<const uint8_t> bytes) {
    fs::path temp;
    auto fail = [&](const std::string& step, int error) {
        ::unlink(temp.c_str());
        throw FileWriteError(
            path, error, "Cannot write " + path.string() + " (" + step + "): " + ErrnoText(error));
    };
    FileDescriptor fd(CreateTemporaryFor(path, temp));
    if (fd.Get() < 0) {
        // Nothing was created, so there is nothing to remove.
        int error = errno;
        throw FileWriteError(path, error,
                             "Cannot write " + path.string() + " (creating " +
                                 temp.filename().string() + "): " + ErrnoText(error));
    }
    if (int error = WriteFully(fd.Get(), bytes))
        fail("writing", error);
    if (::fsync(fd.Get()) != 0)
        fail("flushing", errno);
    if (int error = fd.Close())
        fail("closing", error);
    if (std::rename(temp.c_str(), path.c_str()) != 0)
        fail("replacing", errno);
    // The rename lives in the folder; flush it too so the new name survives a power cut. Some
    // file systems cannot sync a folder; the file itself is safe by now, so that is not an error.
    FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0)
        ::fsync(folder.Get());
    RemoveLeftoverTemporaries(path);
}

void Files::WriteAllTextAtomic(const fs::path& path, std::string_view text) {
    WriteAllBytesAtomic(path,
                        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void Files::CreateDirectories(const fs::path& path) {
    fs::create_directories(path);
}

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

fs::path Files::KeepAside(const fs::path& path) {
    std::string base = path.filename().string() + ".damaged-" + UtcStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        fs::path target =
            FolderOf(path) / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
        // A hard link fails if the name is taken, so no earlier kept-aside file is ever replaced.
        if (::link(path.c_str(), target.c_str()) == 0) {
            if (::unlink(path.c_str()) == 0)
                return target;
            int error = errno;
            ::unlink(target.c_str());
            throw FileWriteError(path, error,
                                 "Cannot keep aside " + path.string() + ": " + ErrnoText(error));
        }
        int error = errno;
        if (error == EEXIST)
            continue;
        if (error == ENOENT) {
            throw FileWriteError(path, error,
                                 "Cannot keep aside " + path.string() + ": " + ErrnoText(error));
        }
        // The file system has no hard links (or path is a folder): fall back to a checked rename.
        if (Exists(target))
            continue;
        if (std::rename(path.c_str(), target.c_str()) == 0)
            return target;
        error = errno;
        throw FileWriteError(path, error,
                             "Cannot keep aside " + path.string() + ": " + ErrnoText(error));
    }
    throw std::runtime_error("Cannot keep aside " + path.string() + ": too many kept-aside copies");
}

}  // namespace engine
