/*
 * Forwards the game's device calls to one shared services object and remembers the latest toast.
 * Install swaps that object, and Services() reaches it for the other calls. Toasts are stamped
 * with the running engine's real time, which CurrentToast later compares against; without an
 * engine nothing is kept for drawing.
 */
#include "engine/device/Device.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunLocal.h"
#include "engine/device/RecordingDeviceServices.h"

namespace engine {

namespace {

// Never holds null: it starts with recording services, and Install replaces a null argument, so
// Services() can dereference it unchecked.
std::shared_ptr<IDeviceServices>& Installed() {
    static std::shared_ptr<IDeviceServices> services = std::make_shared<RecordingDeviceServices>();
    return services;
}

// Forgotten when the run that showed it ends, so that the next run does not start with the last
// run's notice.
RunLocal<std::optional<Toast>> shown;

}  // namespace

void Device::Vibrate(int milliseconds) {
    if (milliseconds <= 0)
        return;
    Services().Vibrate(milliseconds);
}

void Device::PrepareVibration() {
    Services().PrepareVibration();
}

void Device::ShowToast(std::string text, ToastLength length) {
    if (!Engine::Exists()) {
        // Nothing could draw it; the platform still hears of it.
        Services().ShowToast(Toast{std::move(text), length, 0});
        return;
    }
    Toast toast{std::move(text), length, Engine::Current().clock.realtime};
    Services().ShowToast(toast);
    // The move comes last, because it takes the text that the platform call above still reads.
    shown = std::move(toast);
}

const Toast* Device::CurrentToast() {
    const std::optional<Toast>& toast = shown;
    // A toast that has run out stays stored; only this time check hides it.
    if (!toast || !Engine::Exists() || !toast->VisibleAt(Engine::Current().clock.realtime))
        return nullptr;
    return &*toast;
}

std::vector<SystemLanguage> Device::GetPreferredLanguages() {
    return Services().GetPreferredLanguages();
}

SystemLanguage Device::GetSystemLanguage() {
    const std::vector<SystemLanguage> languages = GetPreferredLanguages();
    return languages.empty() ? SystemLanguage::Unknown : languages.front();
}

void Device::SetSleepTimeout(SleepTimeout timeout) {
    Services().SetSleepTimeout(timeout);
}

bool Device::OpenStorePage() {
    return Services().OpenStorePage();
}

void Device::Quit() {
    if (!Engine::Exists()) {
        Log::Warning("Quit asked for with no engine running; nothing to quit");
        return;
    }
    Engine::Current().RequestQuit();
}

void Device::Install(std::shared_ptr<IDeviceServices> services) {
    // A reference taken earlier from Services() dangles after this unless something else still
    // shares the old object.
    Installed() = services ? std::move(services) : std::make_shared<RecordingDeviceServices>();
}

IDeviceServices& Device::Services() {
    return *Installed();
}

}  // namespace engine
