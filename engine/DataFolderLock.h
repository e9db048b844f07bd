// One running game per data folder: an exclusive lock (flock) on the file "instance.lock" in the
// folder, held while this object lives. The system lets go of it when the process ends in any
// way, so a game that crashed or was killed never leaves the folder locked.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "instance.lock";

    // Another process holds the lock.
    class InUse : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Takes the lock of `folder`, which must exist, making the lock file when there is none.
    // Throws InUse when another process holds it. A folder where the lock file can be neither
    // made nor opened (read-only and without one) is left unlocked with a line of information:
    // nothing can be saved there to be lost, and each save reports that itself.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return fd >= 0; }

private:
    int fd = -1;
};

}  // namespace engine
