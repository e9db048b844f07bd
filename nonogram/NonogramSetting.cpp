/*
 * Copies four static flags between memory and the preference store, and only when a caller asks
 * for it.
 */
#include "nonogram/NonogramSetting.h"

#include "framework/storage/PlayerPrefsDatas.h"

namespace Quillfen::Nonogram {

namespace {

// Loading and saving share these keys; renaming one leaves the values already stored under it
// unread.
constexpr const char* LIFE_MODE_KEY = "LifeMode";
constexpr const char* AUTO_CROSS_KEY = "AutoCross";
constexpr const char* MAP_COLOR_KEY = "MapColor";
constexpr const char* USE_VIBRATION_KEY = "UseVibration";

}  // namespace

void NonogramSetting::LoadSettings() {
    LifeMode = PlayerPrefsDatas::GetBoolData(LIFE_MODE_KEY, true);
    AutoCross = PlayerPrefsDatas::GetBoolData(AUTO_CROSS_KEY, true);
    MapColor = PlayerPrefsDatas::GetBoolData(MAP_COLOR_KEY, true);
    UseVibration = PlayerPrefsDatas::GetBoolData(USE_VIBRATION_KEY, true);
    loadedSetting = true;
}

// Call LoadSettings first: otherwise the initial values, LifeMode false among them, replace the
// stored ones.
void NonogramSetting::SaveSettings() {
    PlayerPrefsDatas::SetBoolData(LIFE_MODE_KEY, LifeMode);
    PlayerPrefsDatas::SetBoolData(AUTO_CROSS_KEY, AutoCross);
    PlayerPrefsDatas::SetBoolData(MAP_COLOR_KEY, MapColor);
    PlayerPrefsDatas::SetBoolData(USE_VIBRATION_KEY, UseVibration);
}

}  // namespace Quillfen::Nonogram
