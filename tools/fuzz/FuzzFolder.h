// A fresh folder for one fuzz target's files (its data folder and asset folder), in memory under
// /dev/shm where there is one, removed with everything in it when the target exits. The input is
// written plainly, without the flushes of engine::Files, because thousands of runs a second must
// not wait for a disk.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quillfen::Fuzz {

class FuzzFolder {
public:
    FuzzFolder() {
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base))
            base = std::filesystem::temp_directory_path();
        std::string pattern = base / "palomir-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a folder for the fuzz target");
        path = pattern;
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

    void Write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path / name, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Readers move damaged files aside under new names; without this they would pile up.
    void Clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            std::filesystem::remove_all(entry.path());
    }

private:
    std::filesystem::path path;
};

}  // namespace Quillfen::Fuzz
