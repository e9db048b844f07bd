// What a failed file write throws: the system's reason in what(), the path that could not be
// written (the file, or the folder that could not be made), and the kind of fault, so that a
// caller can tell the player something useful and tell one lasting fault from many.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class FileWriteError : public std::runtime_error {
public:
    enum class Fault {
        // No room: the disk or the user's quota is full, or a size limit was reached.
        DiskFull,
        // The folder cannot be written: no permission, a read-only file system, or a file
        // where a folder should be.
        NotWritable,
        // The storage behind the data folder cannot be had at all: a browser that keeps no
        // data (a private window) or refuses it.
        Unavailable,
        Other,
    };

    FileWriteError(std::filesystem::path path, int error, const std::string& message);
    FileWriteError(std::filesystem::path path, Fault fault, const std::string& message);

    // The kind of fault an errno value stands for.
    static Fault FaultOf(int error);

    const std::filesystem::path& Path() const { return path; }
    Fault GetFault() const { return fault; }

private:
    std::filesystem::path path;
    Fault fault;
};

}  // namespace engine
