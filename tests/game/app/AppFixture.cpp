/*
 * Runs the game on a headless host that moves only when a test steps it. The constructor and
 * Restart both build the host over the fixture's one data folder, so a new run finds what the last
 * one saved. BootToMain goes from the loading scene to the menu, and PlayFirstStage from there
 * straight to the puzzle, without touching the menu's buttons.
 */
#include "tests/game/app/AppFixture.h"

#include "framework/darkmode/DarkMode.h"
#include "game/app/GameStart.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/catalogue/NormalNonogramController.h"
#include "game/scenes/SceneNames.h"

namespace Quillfen::Palomir::testing_app {

AppFixture::AppFixture() {
    Restart();
}

AppFixture::~AppFixture() {
    host.reset();
    // The setting is not part of the host, so it would carry over into the next test.
    DarkMode::SetUseDarkMode(false);
}

void AppFixture::Restart() {
    // Without this the assignment below would build the new host while the old one was still
    // alive.
    host.reset();
    engine::HeadlessHost::Options options;
    options.dataFolder = data.Path();
    host = std::make_unique<engine::HeadlessHost>(options);
}

void AppFixture::PressKey(engine::KeyCode key) {
    host->Key(key, true);
    Frame();
    host->Key(key, false);
    Frame();
}

void AppFixture::Tap(const engine::GameObject* object) {
    const engine::Vector2 centre = object->transform().WorldRect().center();
    // World y counts up from the bottom, pointer y down from the top: on a screen 1000 high, a
    // centre at 300 is tapped at 700.
    host->Tap(centre.x, static_cast<float>(host->Size().y) - centre.y);
}

void AppFixture::BootToMain(bool devKeys) {
    GameStart::Options options;
    options.devKeys = devKeys;
    GameStart::Start(Engine(), options);
    // The loading scene is built after the first frame and asks for the menu in the second;
    // the menu's controller opens its first screen in the third.
    Frame(3);
    // A failed ASSERT only leaves this function; callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_EQ(Engine().ActiveScene().name, SceneNames::MAIN);
}

std::string AppFixture::FirstStageKey() const {
    return NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys.at(0);
}

void AppFixture::PlayFirstStage() {
    NonogramMgr* catalogue = NonogramMgr::Instance();
    const std::string uniqueKey = FirstStageKey();
    int size = 0;
    const std::string key =
        NormalNonogramController::UniqueKeyDivideKeyAndSizeType(uniqueKey, size);
    catalogue->SetFloorStageInfo(&catalogue->firstFloorStageInfo);
    // The one size read from the key serves as width, height and SizeType, so the enumerators'
    // values must equal the sizes.
    catalogue->SetActiveStageInfo(
        Nonogram::StageInfo(key, size, size, static_cast<Nonogram::StageInfo::SizeType>(size)));
    catalogue->playHowTo = false;
    catalogue->playBigMap = false;
    Engine().LoadScene(SceneNames::PLAY);
    Frame(3);
    ASSERT_EQ(Engine().ActiveScene().name, SceneNames::PLAY);
}

}  // namespace Quillfen::Palomir::testing_app
