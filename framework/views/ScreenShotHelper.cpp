/*
 * Captures the screen, makes it opaque unless told otherwise, encodes it as PNG and writes it
 * under a time-stamped name. TakeScreenShot drives the sequence and turns exceptions into log
 * warnings. The ScreenShotName overloads build the file name, the instance one supplying the
 * folder and the current local time.
 */
#include "framework/views/ScreenShotHelper.h"

#include <chrono>
#include <exception>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/ScreenCapture.h"

namespace Quillfen {

namespace {

std::tm LocalTimeNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills the struct passed in, whereas localtime would hand back shared static
    // storage.
    localtime_r(&now, &local);
    return local;
}

}  // namespace

std::string ScreenShotHelper::ScreenShotName(const std::string& path, int width, int height,
                                             const std::tm& localTime) {
    // With a four-digit year the stamp takes 19 characters and a terminator, which fits the
    // buffer.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &localTime);
    return path + "/screen_" + std::to_string(width) + "x" + std::to_string(height) + "_" + stamp +
           ".png";
}

std::string ScreenShotHelper::ScreenShotName(int width, int height) const {
    return ScreenShotName(path, width, height, LocalTimeNow());
}

void ScreenShotHelper::TakeScreenShot() {
    // An empty folder would put the picture at the root of the file system.
    if (path.empty()) {
        engine::Log::Warning("ScreenShotHelper on \"" + gameObject()->name +
                             "\" has no folder to save screenshots in");
        return;
    }
    // Declared outside the try so that the handler can name the file: it is still empty when the
    // capture or the pixel work throws, and set when encoding or writing does.
    std::string fileName;
    try {
        std::shared_ptr<engine::Texture> shot = engine::ScreenCapture::Capture();
        if (!shot) {
            engine::Log::Warning("Cannot take a screenshot: nothing can read the screen");
            return;
        }
        if (!isTransparent) {
            // The alpha is changed in a copy, which reaches the texture through SetPixels32 and
            // must do so before the encoding below.
            std::vector<engine::Color32> pixels(shot->Pixels32().begin(), shot->Pixels32().end());
            for (engine::Color32& p : pixels)
                p.a = 255;
            shot->SetPixels32(pixels);
        }
        fileName = ScreenShotName(shot->Width(), shot->Height());
        engine::Files::WriteAllBytesAtomic(fileName, engine::Png::Encode(*shot));
    } catch (const std::exception& e) {
        engine::Log::Warning("Cannot take a screenshot" +
                             (fileName.empty() ? std::string() : " to " + fileName) + ": " +
                             e.what());
        return;
    }
    engine::Log::Info("Took screenshot to: " + fileName);
}

}  // namespace Quillfen
