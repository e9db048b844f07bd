// Points the data folder at a fresh temporary folder and loads the preference store from it, so a
// test never reads or writes the real user's files. Unloads and restores on destruction.
#pragma once

#include "engine/DataFolder.h"
#include "engine/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

class TempDataFolder {
public:
    TempDataFolder() {
        engine::DataFolder::SetOverride(folder.Path());
        engine::PlayerPrefs::Load();
    }
    ~TempDataFolder() {
        engine::PlayerPrefs::Unload();
        engine::DataFolder::SetOverride({});
    }

    const std::filesystem::path& Path() const { return folder.Path(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return folder / name;
    }

private:
    TempFolder folder;
};

}  // namespace testing_support
