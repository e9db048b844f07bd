// Saves what the screen shows as a PNG in a folder, for a control to call. The file is named
// after the screen's size and the local time; the folder must exist. Failures are logged, never
// thrown, as a button press has nobody to hand them to.
#pragma once

#include <ctime>
#include <string>

#include "engine/Behaviour.h"

namespace Quillfen {

class ScreenShotHelper : public engine::Behaviour {
public:
    // Keep the screen's alpha; otherwise the picture is made opaque.
    bool isTransparent = false;
    // The folder that receives the pictures.
    std::string path;

    void TakeScreenShot();

    // "{path}/screen_{width}x{height}_{yyyy-MM-dd_HH-mm-ss}.png" at the local time now.
    std::string ScreenShotName(int width, int height) const;
    // The same name for a given local time.
    static std::string ScreenShotName(const std::string& path, int width, int height,
                                      const std::tm& localTime);
};

}  // namespace Quillfen
