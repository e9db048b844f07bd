// Typed access to the preference store (engine::PlayerPrefs): integers, booleans kept as the
// integers 1 and 0 (any non-zero integer reads as true), and strings. Nothing here saves; the
// store persists itself.
#pragma once

#include <string>
#include <string_view>

namespace Quillfen {

class PlayerPrefsDatas {
public:
    static int GetIntData(std::string_view key, int defaultValue);
    static void SetIntData(std::string_view key, int value);
    static bool GetBoolData(std::string_view key, bool defaultValue);
    static void SetBoolData(std::string_view key, bool value);
    static std::string GetStringData(std::string_view key, std::string_view defaultValue);
    static void SetStringData(std::string_view key, std::string_view value);
};

}  // namespace Quillfen
