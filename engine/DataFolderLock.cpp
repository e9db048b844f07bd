/*
 * Opens the lock file and asks for the lock without waiting, then closes the descriptor in the
 * destructor, which gives the lock up. The member fd carries the outcome: it stays -1 whenever the
 * object lives on without the lock.
 */
#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A read-only folder may still hold the file from an earlier run; a shared descriptor
    // locks as well.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        Log::Info("The data folder is not locked: cannot open " + file.string() + ": " +
                  std::strerror(errno));
        return;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept because close may overwrite errno. The descriptor is closed by hand before the
        // throw, since a constructor that throws gets no destructor call.
        const int error = errno;
        if (error == EINTR)
            continue;
        ::close(fd);
        fd = -1;
        if (error == EWOULDBLOCK)
            throw InUse(folder.string() + " is in use by another process");
        Log::Info("The data folder is not locked: " + file.string() + ": " + std::strerror(error));
        return;
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0)
        ::close(fd);
}

}  // namespace engine
