// Whole-file reads and writes. Writes are atomic: the bytes go to a temporary file beside the
// target, are flushed to disk and renamed over it, so a crash or a failed write leaves either the
// old file or the new one, never half of either.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_SIZE = 16u << 20;

    // Empty when the file does not exist (silently) or cannot be read, is not a regular file (a
    // FIFO, a device, a folder: refused at once, never waited on) or is larger than maxSize
    // (with a logged warning that names the file and the reason). A caller that reports the
    // fault itself passes `why`: the reason is put there instead of the log.
    static std::optional<std::vector<uint8_t>> ReadAllBytes(
        const std::filesystem::path& path, std::uintmax_t maxSize = DEFAULT_MAX_SIZE,
        std::string* why = nullptr);
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path,
                                                  std::uintmax_t maxSize = DEFAULT_MAX_SIZE,
                                                  std::string* why = nullptr);

    // The folder of path must exist. Throws FileWriteError with the system's reason on any
    // failure, after removing the temporary file; the old file is then untouched.
    static void WriteAllBytesAtomic(const std::filesystem::path& path,
                                    std::span<const uint8_t> bytes);
    static void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);

    // Creates the folder and any missing parents; throws std::filesystem::filesystem_error.
    static void CreateDirectories(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);

    // Renames a damaged file to "<name>.damaged-<UTC time>" in its folder (adding "-2", "-3"...
    // rather than replacing an earlier one) so that it can be looked at later, and returns the
    // new path. Throws FileWriteError if the file cannot be moved.
    static std::filesystem::path KeepAside(const std::filesystem::path& path);
};

}  // namespace engine
