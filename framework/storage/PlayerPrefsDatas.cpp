/*
 * Passes each call straight to the engine's preference store, converting only booleans, which
 * share the integer entries.
 */
#include "framework/storage/PlayerPrefsDatas.h"

#include "engine/PlayerPrefs.h"

namespace Quillfen {

int PlayerPrefsDatas::GetIntData(std::string_view key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void PlayerPrefsDatas::SetIntData(std::string_view key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}

// The default takes the same route as a stored value: true becomes 1, and 1 != 0 gives true again.
// A stored 2 or -1 also reads as true.
bool PlayerPrefsDatas::GetBoolData(std::string_view key, bool defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PlayerPrefsDatas::SetBoolData(std::string_view key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

std::string PlayerPrefsDatas::GetStringData(std::string_view key, std::string_view defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void PlayerPrefsDatas::SetStringData(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(key, value);
}

}  // namespace Quillfen
