/*
 * Builds the exception either from an errno value, which is sorted into a kind of fault, or from a
 * kind the caller already knows.
 */
#include "engine/FileWriteError.h"

#include <cerrno>
#include <utility>

namespace engine {

FileWriteError::FileWriteError(std::filesystem::path path_, int error, const std::string& message)
    : std::runtime_error(message), path(std::move(path_)), fault(FaultOf(error)) {}

FileWriteError::FileWriteError(std::filesystem::path path_, Fault fault_,
                               const std::string& message)
    : std::runtime_error(message), path(std::move(path_)), fault(fault_) {}

// ENOSPC gives DiskFull, while EIO, which no case names, gives Other. Unavailable never comes from
// here; a caller has to pass it itself.
FileWriteError::Fault FileWriteError::FaultOf(int error) {
    switch (error) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return Fault::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        // A file where the folder should be, or the folder gone from under the game.
        case ENOTDIR:
        case ENOENT:
            return Fault::NotWritable;
        default:
            return Fault::Other;
    }
}

}  // namespace engine
