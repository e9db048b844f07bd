/*
 * Puts folder creation in front of the engine's atomic writes. The result of
 * CheckAndCreateDirectory is ignored, since it only tells whether the folder was there before.
 */
#include "framework/storage/FileHelper.h"

#include "engine/Files.h"

namespace Quillfen {

namespace fs = std::filesystem;

namespace {
// A bare name such as "a.txt" has an empty parent path, which is_directory would report as
// missing, so "." replaces it.
fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}
}  // namespace

bool FileHelper::CheckDirectory(const fs::path& path) {
    return fs::is_directory(FolderOf(path));
}

bool FileHelper::CheckAndCreateDirectory(const fs::path& path) {
    if (CheckDirectory(path))
        return true;
    engine::Files::CreateDirectories(FolderOf(path));
    return false;
}

void FileHelper::WriteAllBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    CheckAndCreateDirectory(path);
    engine::Files::WriteAllBytesAtomic(path, bytes);
}

void FileHelper::WriteAllText(const fs::path& path, std::string_view contents) {
    CheckAndCreateDirectory(path);
    engine::Files::WriteAllTextAtomic(path, contents);
}

// The lines are joined first so that they land in one atomic write: "a" and "b" become "a\nb\n",
// and an empty list writes an empty file.
void FileHelper::WriteAllLines(const fs::path& path, const std::vector<std::string>& contents) {
    std::string text;
    for (const std::string& line : contents) {
        text += line;
        text += '\n';
    }
    WriteAllText(path, text);
}

}  // namespace Quillfen
