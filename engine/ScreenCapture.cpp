/*
 * Holds one process-wide capture function in a function-local static, built on first use, that
 * Install replaces and Capture calls.
 */
#include "engine/ScreenCapture.h"

namespace engine {

namespace {
ScreenCapture::Capturer& Slot() {
    static ScreenCapture::Capturer capturer;
    return capturer;
}
}  // namespace

void ScreenCapture::Install(Capturer capturer) {
    Slot() = std::move(capturer);
}

std::shared_ptr<Texture> ScreenCapture::Capture() {
    return Slot() ? Slot()() : nullptr;
}

}  // namespace engine
