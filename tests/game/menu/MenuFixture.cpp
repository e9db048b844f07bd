/*
 * Runs the game's menu for a test, on a temporary asset folder and a headless host. The
 * constructor writes the assets, points the asset store at them and starts the game, stepping
 * frames until the loading scene has given way to the main one. Tests then name objects by their
 * path below the canvas, and the helpers turn these into pointer and key events followed by
 * frames. Stop and Start replace the host and the audio recorder, while the folders and the chosen
 * floors stay.
 */
#include "tests/game/menu/MenuFixture.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Launcher.h"
#include "framework/screens/ScreenController.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SceneNames.h"
#include "nlohmann/json.hpp"

namespace Quillfen::Palomir::menu_test {

namespace fs = std::filesystem;
using nlohmann::json;

// WriteAssets must run before SetRoot, since it finds the shipped files through the root still in
// force. The host starts here with the default size; a derived class that changes the size has to
// call Restart for it to count.
MenuFixture::MenuFixture() {
    WriteAssets();
    engine::AssetStore::SetRoot(assets.Path());
    Start();
}

// The root is shared by the whole process, and the next fixture reads its shipped catalogue
// through it, so it must not stay on this fixture's folder.
MenuFixture::~MenuFixture() {
    Stop();
    engine::AssetStore::SetRoot({});
}

void MenuFixture::WriteAssets() {
    const fs::path shipped = engine::AssetStore::Root();
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "catalogue.json")
            fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    const auto text = engine::Files::ReadAllText(shipped / "catalogue.json");
    ASSERT_TRUE(text.has_value()) << "no compiled catalogue in " << shipped;
    json catalogue = json::parse(*text);
    std::vector<std::string> keys;
    for (const json& floor : catalogue["normalFloors"]) {
        for (const json& key : floor["stageInfosUniqueKeys"])
            keys.push_back(key.get<std::string>());
    }
    // The floors are cut one after another from the flat list, so no stage entry is used twice:
    // "first" takes entries 0 to 47, "second" 48 to 87, "third" 88 to 90 and "fourth" 91. The
    // shipped catalogue must therefore list at least 92 stages.
    size_t next = 0;
    json normalFloors = json::array();
    const char* names[4] = {"first", "second", "third", "fourth"};
    for (int f = 0; f < 4; ++f) {
        ASSERT_LE(next + FLOOR_SIZES[f], keys.size()) << "the shipped game has too few stages";
        floors[f].assign(keys.begin() + next, keys.begin() + next + FLOOR_SIZES[f]);
        next += FLOOR_SIZES[f];
        normalFloors.push_back({{"key", names[f]}, {"stageInfosUniqueKeys", floors[f]}});
    }
    catalogue["normalFloors"] = normalFloors;
    engine::Files::WriteAllTextAtomic(assets / "catalogue.json", catalogue.dump());
}

void MenuFixture::Start() {
    // A new recorder for each run means that Clicks starts again from zero after Restart.
    audio = std::make_shared<engine::RecordingAudio>();
    engine::Audio::Install(audio);
    engine::HeadlessHost::Options options;
    options.dataFolder = dataFolder.Path();
    options.size = size;
    host = std::make_unique<engine::HeadlessHost>(options);
    // As every host starts a game, so the toasts show; the play scene is left empty.
    engine::Launcher::Prepare(*host,
                              {"Palomir", "test", [](engine::Engine& engine) {
                                   engine.RegisterScene(SceneNames::LOADING, LoadingScene::Build);
                                   engine.RegisterScene(SceneNames::MAIN, MainScene::Build);
                                   engine.RegisterScene(SceneNames::PLAY, [](engine::Scene&) {});
                                   engine.LoadScene(SceneNames::LOADING);
                               }});
    // The limit of ten frames turns a loading scene that never ends into a failed assertion
    // instead of a hang.
    for (int i = 0; i < 10 && SceneName() != SceneNames::MAIN; ++i)
        Frames();
    ASSERT_EQ(SceneNames::MAIN, SceneName());
    // The menu opens its first screen when it starts, in the scene's first frame.
    Frames();
}

void MenuFixture::Stop() {
    // The host goes first, so the engine shuts down while its audio is still installed.
    host.reset();
    engine::Audio::Install(nullptr);
}

void MenuFixture::Restart() {
    Stop();
    Start();
}

const std::vector<std::string>& MenuFixture::FloorKeys(int floor) const {
    return floors[floor];
}

engine::GameObject* MenuFixture::Find(const std::string& path) const {
    engine::Scene& scene = host->engine().ActiveScene();
    engine::GameObject* at = nullptr;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        if (scene.GetRoot(i)->name == "Canvas")
            at = scene.GetRoot(i);
    }
    std::stringstream names(path);
    std::string name;
    while (at != nullptr && std::getline(names, name, '/')) {
        engine::GameObject* found = nullptr;
        for (size_t i = 0; i < at->childCount(); ++i) {
            engine::GameObject* child = at->GetChild(i);
            if (child->name != name)
                continue;
            // Among children of the same name the first active one wins, or the first of all when
            // none is active. The test is activeSelf, so the choice also works below a hidden
            // parent.
            if (found == nullptr || (child->activeSelf() && !found->activeSelf()))
                found = child;
        }
        at = found;
    }
    return at;
}

bool MenuFixture::Shown(const std::string& path) const {
    engine::GameObject* object = Find(path);
    return object != nullptr && object->activeInHierarchy();
}

std::string MenuFixture::CurrentScreen() const {
    auto controllers = host->engine().FindObjectsOfType<ScreenController>(true);
    if (controllers.empty() || controllers.front()->GetCurrentScreen() == nullptr)
        return "";
    return controllers.front()->GetCurrentScreen()->ID();
}

void MenuFixture::Tap(const std::string& path) {
    engine::GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->activeInHierarchy()) << path << " is not shown";
    const engine::Rect rect = object->transform().WorldRect();
    const float x = rect.x + rect.width / 2;
    // World rectangles count y from the bottom and the host's pointer from the top. In a window
    // 1024 high, a centre at 120 is pressed at 904.
    const float y = static_cast<float>(host->Size().y) - (rect.y + rect.height / 2);
    host->PointerDown(-1, x, y);
    host->PointerUp(-1, x, y);
    Frames();
}

void MenuFixture::Back() {
    host->Key(engine::KeyCode::Escape, true);
    Frames();
    // The release comes after the frame, so the game handles it in the next step the test takes.
    host->Key(engine::KeyCode::Escape, false);
}

// The path is centred on the middle of the screen and moves in whole steps of 6 pixels, dropping
// any remainder. With a width of 576, a dx of 100 starts at 238 and makes 16 steps, ending at 334.
// Unlike the rectangles in Tap, y is already in the host's coordinates.
void MenuFixture::Drag(float y, float dx) {
    float x = static_cast<float>(host->Size().x) / 2 - dx / 2;
    host->PointerDown(-1, x, y);
    Frames();
    const int steps = static_cast<int>(std::abs(dx) / 6);
    for (int i = 0; i < steps; ++i) {
        x += dx > 0 ? 6 : -6;
        host->PointerMove(-1, x, y);
        Frames();
    }
    host->PointerUp(-1, x, y);
    Frames();
}

int MenuFixture::Clicks() const {
    int clicks = 0;
    for (const auto& entry : audio->Of(engine::RecordingAudio::Kind::OneShot))
        clicks += entry.clip == "Sounds/button";
    return clicks;
}

void MenuFixture::Shot(const std::string& name) const {
    if (const char* folder = std::getenv("PALOMIR_SHOTS"))
        host->SaveScreenshot(fs::path(folder) / (name + ".png"));
}

}  // namespace Quillfen::Palomir::menu_test
