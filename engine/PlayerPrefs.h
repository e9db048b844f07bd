// The persistent preference store: integers and strings by key, kept in memory and written as one
// JSON file, "prefs.json" in the data folder. The host calls Load() at start and Unload() at the
// end; Save() writes only when something changed. Any call before Load() loads first.
// A damaged file is kept aside under another name and the store starts empty; a value of a type
// the store does not hold is skipped. Both are logged as warnings.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    // A key holds one value: setting an integer replaces a string under the same key, and reading
    // a key as the other type gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Returns false if the file could not be written, which is told through SaveFailures; the
    // changes stay in memory and the next Save() tries again.
    static bool Save();
    // Reads the file in the data folder as it is now, dropping unsaved changes.
    static void Load();
    // Saves, then forgets everything in memory, as the host does when it stops.
    static void Unload();
};

}  // namespace engine
