/*
 * Runs the whole game on a headless host and plays it through pointer and key input. Start boots
 * to "Main" and sets the puzzle settings; PlayStage and PlayTutorial then put their choice into
 * the catalogue before LoadPlay loads the scene that uses it. Game finds that scene's controller,
 * on which Drag and Solution depend, and SolveByDrags turns the solution into drags. Input
 * advances the host frame by frame, so after each helper the scene has already moved on.
 */
#include "tests/game/play/PlayFlowFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/ads/Ads.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Launcher.h"
#include "engine/ui/EventSystem.h"
#include "game/app/GameStart.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/scenes/SceneNames.h"
#include "nonogram/NonogramRenderer.h"
#include "nonogram/NonogramSetting.h"
#include "nonogram/controls/InputController.h"

namespace Quillfen::Palomir::play_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using Nonogram::NonogramSetting;

}  // namespace

PlayFlowFixture::PlayFlowFixture() {
    Start();
}

PlayFlowFixture::~PlayFlowFixture() {
    Stop();
}

// The wait after the boot is the longer of two needs: an ad load time of 1.0 s gives 1.1 s, while
// one of 0.2 s still gives 0.6 s.
void PlayFlowFixture::Start() {
    audio = std::make_shared<engine::RecordingAudio>();
    engine::Audio::Install(audio);
    engine::HeadlessHost::Options options;
    options.dataFolder = dataFolder.Path();
    options.size = size;
    host = std::make_unique<engine::HeadlessHost>(options);
    // As every host starts the game, so the toasts show.
    engine::Launcher::Prepare(
        *host, {"Palomir", "test", [](engine::Engine& e) { GameStart::Start(e, {}); }});
    for (int i = 0; i < 10 && SceneName() != SceneNames::MAIN; ++i)
        Frames();
    ASSERT_EQ(SceneName(), SceneNames::MAIN);
    // The banner comes half a second into the run; rewarded videos are ready a moment after the
    // ad service starts.
    Seconds(std::max(0.6, engine::Ads::timing().loadSeconds + 0.1));
    // Set after the boot, so these values replace whatever the boot left in the shared settings,
    // including changes made by an earlier test.
    NonogramSetting::LifeMode = false;
    NonogramSetting::AutoCross = true;
    NonogramSetting::MapColor = false;
}

// The host is destroyed while the recorder is still installed. The fixture keeps its own reference
// to the recorder, so the sounds of the ended run stay readable until Start makes a new one.
void PlayFlowFixture::Stop() {
    host.reset();
    engine::Audio::Install(nullptr);
}

void PlayFlowFixture::Restart() {
    Stop();
    Start();
}

void PlayFlowFixture::PlayStage(const std::string& uniqueKey) {
    NonogramMgr* catalogue = NonogramMgr::Instance();
    catalogue->playHowTo = false;
    catalogue->playBigMap = false;
    // The stage's floor has to be selected as well as the stage. A key found on no floor leaves
    // the previous floor selected.
    for (const FloorStageInfo* floor :
         {&catalogue->firstFloorStageInfo, &catalogue->secondFloorStageInfo,
          &catalogue->thirdFloorStageInfo, &catalogue->fourthFloorStageInfo}) {
        for (const std::string& key : floor->stageInfosUniqueKeys) {
            if (key == uniqueKey)
                catalogue->SetFloorStageInfo(floor);
        }
    }
    int side = 0;
    // The call also fills in side, which then serves as width, height and size type, so it must
    // come before the StageInfo is built.
    const std::string key =
        NormalNonogramController::UniqueKeyDivideKeyAndSizeType(uniqueKey, side);
    catalogue->SetActiveStageInfo(
        Nonogram::StageInfo(key, side, side, static_cast<Nonogram::StageInfo::SizeType>(side)));
    LoadPlay();
}

void PlayFlowFixture::PlayTutorial() {
    NonogramMgr* catalogue = NonogramMgr::Instance();
    catalogue->playHowTo = true;
    catalogue->playBigMap = false;
    catalogue->SetActiveStageInfo(
        Nonogram::StageInfo("howTo", 5, 5, Nonogram::StageInfo::SizeType::Five));
    LoadPlay();
}

void PlayFlowFixture::LoadPlay() {
    host->engine().LoadScene(SceneNames::PLAY);
    // The scene is built at the end of this frame and starts in the next.
    Frames(2);
}

void PlayFlowFixture::OpenFloor(int floor) {
    Settle();
    // The lobby button is pressed only when it shows, so the call also works with the hall already
    // open.
    if (Showing("Main/NormalLogicHallButton")) {
        Tap("Main/NormalLogicHallButton");
        Settle();
    }
    const char* names[] = {"1HallButton", "2HallButon", "3HallButton", "4HallButton"};
    // The floor must be from 1 to 4, as it indexes the four names above unchecked.
    Tap(std::string("NormalLogicHall/") + names[floor - 1]);
    Settle();
}

std::string PlayFlowFixture::StagePath(int page, int button) {
    return "NormalStageSelect/Pages/Content/Page" + std::to_string(page) + "/StageButton" +
           std::to_string(button);
}

GameObject* PlayFlowFixture::Find(const std::string& path) const {
    size_t start = 0;
    size_t slash = path.find('/');
    GameObject* object = host->engine().Find(path.substr(0, slash));
    while (object != nullptr && slash != std::string::npos) {
        start = slash + 1;
        slash = path.find('/', start);
        // On the last name slash is npos; the length is then still larger than what remains, and
        // substr stops at the end of the path.
        const std::string name = path.substr(start, slash - start);
        GameObject* next = nullptr;
        for (size_t i = 0; i < object->childCount(); ++i) {
            GameObject* child = object->GetChild(i);
            // Siblings may share a name: the last active one wins, and the first is kept when none
            // is active. Of an inactive, an active and another active child, the third is taken.
            if (child->name == name && (next == nullptr || child->activeInHierarchy()))
                next = child;
        }
        object = next;
    }
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

// Flips y between world space, which counts from the bottom, and pointer space, which counts from
// the top: at height 1024, world y 100 becomes 924.
Vector2 PlayFlowFixture::ScreenPoint(Vector2 world) const {
    return {world.x, static_cast<float>(host->Size().y) - world.y};
}

void PlayFlowFixture::Tap(const std::string& path) {
    GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path << " is not shown";
    Tap(object);
}

void PlayFlowFixture::Tap(GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy()) << object->name << " is not shown";
    const Vector2 centre = object->transform().WorldRect().center();
    // A finger lands on whatever is on top; a covered button would silently miss.
    GameObject* hit = host->engine().eventSystem().RaycastTop(centre);
    // A hit on a child counts, since an icon or label may lie over its own button. This is an
    // EXPECT, so a covered object fails the test but the tap is still sent.
    EXPECT_TRUE(hit != nullptr && (hit == object || hit->IsChildOf(object)))
        << object->name << " is covered by " << (hit != nullptr ? hit->name : "nothing");
    const Vector2 at = ScreenPoint(centre);
    host->Tap(at.x, at.y);
}

void PlayFlowFixture::BackKey() {
    host->Key(engine::KeyCode::Escape, true);
    Frames();
    host->Key(engine::KeyCode::Escape, false);
    Frames();
}

void PlayFlowFixture::Drag(engine::Vector2Int from, engine::Vector2Int to) {
    Nonogram::GameController* game = Game();
    ASSERT_NE(game, nullptr);
    const engine::Rect field = game->inputController->inputField->WorldRect();
    // Cells are square and sized by the longer side: a field 500 wide with a 10 x 10 board gives
    // 50, and cell (2, 0) has its centre 125 right of and 25 above the field's corner.
    const float cell = field.width / static_cast<float>(std::max(game->width, game->height));
    auto point = [&](engine::Vector2Int c) {
        return ScreenPoint({field.x + (c.x + 0.5f) * cell, field.y + (c.y + 0.5f) * cell});
    };
    Vector2 at = point(from);
    host->PointerDown(0, at.x, at.y);
    Frames();
    engine::Vector2Int cellAt = from;
    // Moves one cell per frame on both axes at once, so no cell of a straight run is skipped: (0,
    // 0) to (3, 1) goes through (1, 1) and (2, 1). With equal ends the loop does not run and the
    // drag is a press on one cell.
    while (cellAt != to) {
        cellAt.x += (to.x > cellAt.x) - (to.x < cellAt.x);
        cellAt.y += (to.y > cellAt.y) - (to.y < cellAt.y);
        at = point(cellAt);
        host->PointerMove(0, at.x, at.y);
        Frames();
    }
    host->PointerUp(0, at.x, at.y);
    Frames();
}

// Needs "Play" to be loaded, as the controller is used without a null check.
std::vector<std::vector<bool>> PlayFlowFixture::Solution() const {
    Nonogram::GameController* game = Game();
    std::vector<std::vector<bool>> cells(game->height, std::vector<bool>(game->width));
    for (int y = 0; y < game->height; ++y) {
        for (int x = 0; x < game->width; ++x)
            cells[y][x] = game->nonogramRenderer->IsColorPixel(x, y);
    }
    return cells;
}

void PlayFlowFixture::SolveByDrags() {
    const auto cells = Solution();
    for (int y = 0; y < static_cast<int>(cells.size()); ++y) {
        const int width = static_cast<int>(cells[y].size());
        // The body advances x itself, by one over an empty cell or past the end of a run. A row
        // filled at 0, 1, 3 and 4 gives two drags, 0 to 1 and 3 to 4.
        for (int x = 0; x < width;) {
            if (!cells[y][x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < width && cells[y][end + 1])
                ++end;
            // Cells filled by an earlier run's auto-cross stay as they are; picture cells are
            // never crossed, so each run is still empty here.
            Drag({x, y}, {end, y});
            x = end + 1;
        }
    }
}

// Looked up afresh on each call, so it follows scene loads; a pointer kept across LoadPlay would
// not.
Nonogram::GameController* PlayFlowFixture::Game() const {
    auto games = host->engine().FindObjectsOfType<Nonogram::GameController>();
    return games.empty() ? nullptr : games.front();
}

// Counts exact clip names since the last Start, which installs an empty recorder.
int PlayFlowFixture::OneShots(const std::string& clipName) const {
    int count = 0;
    for (const auto& entry : audio->Of(engine::RecordingAudio::Kind::OneShot)) {
        if (entry.clip == "Sounds/" + clipName)
            ++count;
    }
    return count;
}

std::string PlayFlowFixture::SceneName() const {
    return host->engine().ActiveScene().name;
}

// Does nothing when the variable is unset; otherwise Shot("lobby") saves lobby.png in that folder.
void PlayFlowFixture::Shot(const std::string& name) const {
    if (const char* folder = std::getenv("PALOMIR_SHOTS"))
        host->SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace Quillfen::Palomir::play_test
