/*
 * Boots the game on a headless host up to the "Main" scene, picks out the canvas and popups the
 * tests work on, and drives them by path, pointer and key. Stop and Start bracket one run, so
 * object pointers taken before a Restart belong to a host that is gone. Find walks down from the
 * canvas Start stored, and Tap relies on Find.
 */
#include "tests/game/options/OptionsFixture.h"

#include <any>

#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "framework/popups/PopupClosedDelegate.h"
#include "game/app/GameStart.h"
#include "game/scenes/SceneNames.h"

namespace Quillfen::Palomir::options_test {

OptionsFixture::OptionsFixture() {
    Start();
}

OptionsFixture::~OptionsFixture() {
    Stop();
}

// A failed ASSERT returns from Start alone; the constructor or Restart then carries on with
// whatever was set so far.
void OptionsFixture::Start() {
    audio = std::make_shared<engine::RecordingAudio>();
    engine::Audio::Install(audio);
    engine::HeadlessHost::Options hostOptions;
    hostOptions.dataFolder = dataFolder.Path();
    host = std::make_unique<engine::HeadlessHost>(hostOptions);
    GameStart::Start(host->engine(), {});
    // At most ten frames, so a boot that never reaches "Main" fails at the check below instead of
    // looping for ever.
    for (int i = 0; i < 10 && host->engine().ActiveScene().name != SceneNames::MAIN; ++i)
        Frames();
    ASSERT_EQ(host->engine().ActiveScene().name, SceneNames::MAIN);

    canvas = nullptr;
    engine::Scene& scene = host->engine().ActiveScene();
    for (size_t i = 0; i < scene.rootCount() && canvas == nullptr; ++i) {
        if (scene.GetRoot(i)->name == "Canvas")
            canvas = scene.GetRoot(i);
    }
    ASSERT_NE(canvas, nullptr);
    auto machines = host->engine().FindObjectsOfType<Popups::PopupStateMachine>();
    ASSERT_EQ(machines.size(), 1u);
    popups = machines.front();
    for (Popups::Popup* popup : popups->popups) {
        if (auto* found = dynamic_cast<OptionPopup*>(popup))
            option = found;
        if (auto* found = dynamic_cast<BackgroundSelectPopup*>(popup))
            backgroundSelect = found;
    }
    ASSERT_NE(option, nullptr);
    ASSERT_NE(backgroundSelect, nullptr);
    // The title hands over to the lobby.
    host->Wait(1);
}

void OptionsFixture::Stop() {
    // The host goes first, so the recorder stays installed while it shuts down.
    host.reset();
    engine::Audio::Install(nullptr);
}

void OptionsFixture::Restart() {
    Stop();
    Start();
}

void OptionsFixture::Open(const std::string& popupID) {
    Popups::PopupClosedDelegate record = [this](const std::optional<std::string>& message) {
        // Restart does not clear the results, so those of an earlier run stay in front.
        results.push_back(message.value_or("null"));
    };
    popups->Enter(popupID, {std::any(record)});
    Frames();
}

engine::GameObject* OptionsFixture::Find(const std::string& path) const {
    engine::GameObject* object = canvas;
    size_t start = 0;
    while (object != nullptr && start <= path.size()) {
        // For "Option/Panel" the first pass takes "Option" and sets start to 7; the second finds
        // no further slash, takes "Panel" and ends the loop.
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
    // World y grows upwards and pointer y downwards: on a screen 1000 high, a centre at 200 is
    // tapped at 800.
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
        clicks += entry.clip.find("button") != std::string::npos;
    return clicks;
}

}  // namespace Quillfen::Palomir::options_test
