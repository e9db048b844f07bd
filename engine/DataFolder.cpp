/*
 * Works out the data folder again on each call, trying the override, then the environment, then
 * the user's home, and creates it when needed. The last folder made is remembered in shared static
 * state, so repeated calls for the same place skip the file system. Changing the override drops
 * that memory.
 */
#include "engine/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/FileWriteError.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* APP_FOLDER = "palomir";

struct State {
    fs::path overridePath;
    fs::path created;
};
State& GetState() {
    static State state;
    return state;
}

fs::path HomeFolder() {
    // An empty HOME counts as unset and falls through to the password database.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    throw std::runtime_error("DataFolder: neither $HOME nor a home folder for this user is known");
}

fs::path Location() {
    if (!GetState().overridePath.empty())
        return GetState().overridePath;
    // The XDG rules say a relative value is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / APP_FOLDER;
    }
    return HomeFolder() / ".local" / "share" / APP_FOLDER;
}

}  // namespace

void DataFolder::SetOverride(fs::path path) {
    GetState().overridePath = std::move(path);
    GetState().created.clear();
}

fs::path DataFolder::Path() {
    fs::path folder = Location();
    // Compared with the fresh location, so a changed environment variable leads to a new folder
    // being made.
    if (GetState().created == folder)
        return folder;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        // The path exists but is no folder; ENOTDIR makes FileWriteError class it as NotWritable.
        if (!error)
            error = std::make_error_code(std::errc::not_a_directory);
        throw FileWriteError(
            folder, error.value(),
            "DataFolder: cannot create " + folder.string() + ": " +
                (error.value() == ENOTDIR ? "a file is in the way" : error.message()));
    }
    GetState().created = folder;
    return folder;
}

}  // namespace engine
