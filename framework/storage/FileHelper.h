// Whole-file writes that first make sure the folder of the target exists. Writes are atomic
// (engine::Files): a failed write leaves the old file as it was. File-system errors are thrown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillfen {

class FileHelper {
public:
    // Whether the folder that holds the file named by path exists. A bare file name is in the
    // current folder, which exists.
    static bool CheckDirectory(const std::filesystem::path& path);
    // True if that folder exists; otherwise creates it with its missing parents and returns false.
    static bool CheckAndCreateDirectory(const std::filesystem::path& path);

    static void WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    // The text as UTF-8, without a byte-order mark.
    static void WriteAllText(const std::filesystem::path& path, std::string_view contents);
    // Each line followed by "\n".
    static void WriteAllLines(const std::filesystem::path& path,
                              const std::vector<std::string>& contents);
};

}  // namespace Quillfen
