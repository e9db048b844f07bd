#include "tests/game/options/OptionsFixture.h"

#include <any>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/popups/PopupClosedDelegate.h"
#include "framework/sound/SoundMgr.h"
#include "game/app/AppMgr.h"
#include "game/options/OptionBuilders.h"
#include "nonogram/NonogramSetting.h"
#include "tests/support/WavBytes.h"

namespace Quillfen::Palomir::options_test {

using Nonogram::NonogramSetting;

OptionsFixture::OptionsFixture()
    : savedLifeMode(NonogramSetting::LifeMode),
      savedAutoCross(NonogramSetting::AutoCross),
      savedMapColor(NonogramSetting::MapColor),
      savedVibration(NonogramSetting::UseVibration) {
    Start();
}

OptionsFixture::~OptionsFixture() {
    Stop();
    NonogramSetting::LifeMode = savedLifeMode;
    NonogramSetting::AutoCross = savedAutoCross;
    NonogramSetting::MapColor = savedMapColor;
    NonogramSetting::UseVibration = savedVibration;
}

void OptionsFixture::Start() {
    // As a fresh process has them, so only the store can bring a value back.
    NonogramSetting::LifeMode = false;
    NonogramSetting::AutoCross = true;
    NonogramSetting::MapColor = false;
    NonogramSetting::UseVibration = false;

    audio = std::make_shared<engine::RecordingAudio>();
    engine::Audio::Install(audio);
    engine::HeadlessHost::Options hostOptions;
    hostOptions.dataFolder = dataFolder.Path();
    host = std::make_unique<engine::HeadlessHost>(hostOptions);

    AppMgr::Instance();
    SoundMgr::Instance()->button.clip =
        engine::AudioClip::FromBytes("button", testing_support::WavBytes(0.08));

    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();
    BuildBackground(canvas);
    option = BuildOptionPopup(canvas);
    backgroundSelect = BuildBackgroundSelectPopup(canvas);
    popups = engine::GameObject::Create("Popups")->AddComponent<Popups::PopupStateMachine>(
        std::vector<Popups::Popup*>{option, backgroundSelect});
    Frames(2);
}

void OptionsFixture::Stop() {
    host.reset();
    engine::Audio::Install(nullptr);
}

void OptionsFixture::Restart() {
    Stop();
    Start();
}

void OptionsFixture::Open(const std::string& popupID) {
    Popups::PopupClosedDelegate record = [this](const std::optional<std::string>& message) {
        results.push_back(message.value_or("null"));
    };
    popups->Enter(popupID, {std::any(record)});
    Frames();
}

engine::GameObject* OptionsFixture::Find(const std::string& path) const {
    engine::GameObject* object = canvas;
    size_t start = 0;
    while (object != nullptr && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::GameObject* next = nullptr;
        for (size_t i = 0; i < object->childCount() && next == nullptr; ++i) {
            if (object->GetChild(i)->name == name)
                next = object->GetChild(i);
        }
        object = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

void OptionsFixture::Tap(const std::string& path) {
    engine::GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path << " is not shown";
    const engine::Rect rect = object->transform().WorldRect();
    const float x = rect.x + rect.width / 2;
    const float y = static_cast<float>(host->Size().y) - (rect.y + rect.height / 2);
    host->Tap(x, y);
}

void OptionsFixture::BackKey() {
    host->Key(engine::KeyCode::Escape, true);
    Frames();
    host->Key(engine::KeyCode::Escape, false);
    Frames();
}

int OptionsFixture::Clicks() const {
    int clicks = 0;
    for (const auto& entry : audio->Of(engine::RecordingAudio::Kind::OneShot))
        clicks += entry.clip == "button";
    return clicks;
}

}  // namespace Quillfen::Palomir::options_test
