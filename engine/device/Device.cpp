#include "engine/device/Device.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/device/RecordingDeviceServices.h"

namespace engine {

namespace {

std::shared_ptr<IDeviceServices>& Installed() {
    static std::shared_ptr<IDeviceServices> services = std::make_shared<RecordingDeviceServices>();
    return services;
}

std::optional<Toast> shown;
// Whether the running engine forgets the toast when it shuts down, so that the next run does not
// start with the last run's notice.
bool resetRegistered = false;

void RegisterReset() {
    if (resetRegistered || !Engine::Exists())
        return;
    resetRegistered = true;
    Engine::Current().AtShutdown([] {
        shown.reset();
        resetRegistered = false;
    });
}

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
    RegisterReset();
    Toast toast{std::move(text), length, Engine::Current().clock.realtime};
    Services().ShowToast(toast);
    shown = std::move(toast);
}

const Toast* Device::CurrentToast() {
    if (!shown || !Engine::Exists() || !shown->VisibleAt(Engine::Current().clock.realtime))
        return nullptr;
    return &*shown;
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
    Installed() = services ? std::move(services) : std::make_shared<RecordingDeviceServices>();
}

IDeviceServices& Device::Services() {
    return *Installed();
}

}  // namespace engine
