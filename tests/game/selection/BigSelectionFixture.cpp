/*
 * Builds the small world the selection tests run in: a catalogue, its texts and generated pictures
 * in a temporary folder, then a headless run with recorded audio and the screen and popups on one
 * canvas. The assets are written once per fixture, while Start and Stop may repeat, so a restarted
 * run sees the same catalogue and data folder but new scene objects. Find, Tile and Tap then turn
 * names or indices into presses on the host, and Clicks reads the recorder back.
 */
#include "tests/game/selection/BigSelectionFixture.h"

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Png.h"
#include "engine/Texture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/sound/SoundMgr.h"
#include "game/scenes/SceneNames.h"
#include "game/selection/BigSelectionBuilders.h"
#include "game/selection/BigStagePage.h"
#include "nlohmann/json.hpp"
#include "nonogram/NonogramProgressSaveController.h"
#include "tests/support/WavBytes.h"

namespace Quillfen::Palomir::big_selection_test {

namespace {

using nlohmann::json;

// The two sprite paths end in "a" for the coloured picture and "b" for the map. WriteAssets names
// its files by the same rule, so a change here needs one there.
json Masterpiece(const std::string& key, int xCount, int yCount, int size) {
    return {{"uniqueKey", key},
            {"xCount", xCount},
            {"yCount", yCount},
            {"sizeType", size},
            {"colorSprite", "Masterpiece/" + key + "a"},
            {"mapSprite", "Masterpiece/" + key + "b"}};
}

}  // namespace

// The order matters: the folder is filled before the store is pointed at it, and Start comes last
// because it brings up the managers that use those assets.
BigSelectionFixture::BigSelectionFixture() {
    WriteAssets();
    engine::AssetStore::SetRoot(assets.Path());
    Start();
}

// The run ends while the asset root is still set. The temporary folders are members, so they
// outlive this body.
BigSelectionFixture::~BigSelectionFixture() {
    Stop();
    engine::AssetStore::SetRoot({});
}

void BigSelectionFixture::WriteAssets() {
    json floors = json::array();
    floors.push_back(
        {{"bigStageInfos", {Masterpiece("garden", 2, 2, 5), Masterpiece("ladybug", 3, 2, 5)}}});
    json five = json::array();
    for (int i = 0; i < 5; ++i)
        five.push_back(Masterpiece("m" + std::to_string(i), 1, 1, 5));
    floors.push_back({{"bigStageInfos", five}});
    floors.push_back({{"bigStageInfos", {Masterpiece("quad", 4, 3, 5)}}});
    floors.push_back({{"bigStageInfos", json::array()}});
    // The normal floors are present but hold no stages. There are four of them, as many as the
    // masterpiece floors.
    const json catalogue = {{"normalFloors",
                             {{{"key", "first"}, {"stageInfosUniqueKeys", json::array()}},
                              {{"key", "second"}, {"stageInfosUniqueKeys", json::array()}},
                              {{"key", "third"}, {"stageInfosUniqueKeys", json::array()}},
                              {{"key", "fourth"}, {"stageInfosUniqueKeys", json::array()}}}},
                            {"masterpieceFloors", floors},
                            {"howToTexture", "HowTo/howTo"}};
    engine::Files::WriteAllTextAtomic(assets / "catalogue.json", catalogue.dump());

    // m0 to m4 have no entry here, so a test that checks a displayed name needs garden, ladybug or
    // quad.
    const json strings = {
        {{"key", "garden"}, {"english", "Garden"}, {"korean", "정원"}},
        {{"key", "ladybug"}, {"english", "Ladybug"}, {"korean", "무당벌레"}},
        {{"key", "quad"}, {"english", "Four Seasons"}, {"korean", "사계절"}},
        {{"key", "bigSelect.list"}, {"english", "Masterpieces"}, {"korean", "명작 목록"}},
        {{"key", "bigSelect.showPicture"}, {"english", "Show Picture"}, {"korean", "그림 보기"}},
        {{"key", "bigMapSelect.title"},
         {"english", "Masterpieces on This Floor"},
         {"korean", "이 층의 명작"}},
        {{"key", "lookAll.title"}, {"english", "All Masterpieces"}, {"korean", "모든 명작"}},
        {{"key", "menu.back"}, {"english", "Back"}, {"korean", "뒤로"}},
        {{"key", "menu.floor"}, {"english", "Floor {0}"}, {"korean", "{0}층"}},
        {{"key", "menu.masterpieceHall"}, {"english", "Masterpiece Hall"}, {"korean", "명작 홀"}}};
    engine::Files::WriteAllTextAtomic(assets / "strings.json", strings.dump());

    engine::Files::CreateDirectories(assets / "Masterpiece");
    const auto write = [this](const std::string& key, int width, int height, bool map) {
        engine::Texture texture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Garden's top-right tile is empty: rows count from the bottom in a texture.
                const bool empty = key == "garden" && x >= 5 && y >= 5;
                // Every fourth diagonal is left blank, so each tile other than the empty one has
                // both kinds of cell. Row 0 of the first tile has x = 0 and 4 blank and 1 to 3
                // filled.
                const bool filled = !empty && (x + y) % 4 != 0;
                // Multiplying before the integer division keeps the gradient; x / width alone
                // would always be 0. The results stay below 240 and 230, so the casts lose
                // nothing: at x = 9 of 10, red is 90 + 135 = 225.
                engine::Color32 colour{static_cast<uint8_t>(90 + 150 * x / width),
                                       static_cast<uint8_t>(110 + 120 * y / height), 120, 255};
                // The map carries its cells in the alpha channel, opaque for filled and clear for
                // blank. The coloured picture stays opaque throughout and paints blank cells in a
                // pale tone.
                if (map)
                    colour = {0, 0, 0, static_cast<uint8_t>(filled ? 255 : 0)};
                else if (!filled)
                    colour = {245, 240, 225, 255};
                texture.SetPixel(x, y, colour);
            }
        }
        engine::Files::WriteAllBytesAtomic(
            assets / ("Masterpiece/" + key + (map ? "b" : "a") + ".png"),
            engine::Png::Encode(texture));
    };
    // These tile counts repeat the ones given to Masterpiece above and must agree with them, as
    // the picture size follows from them: garden is 10 x 10 pixels, quad 20 x 15.
    const struct {
        const char* key;
        int xCount, yCount;
    } pictures[] = {{"garden", 2, 2}, {"ladybug", 3, 2}, {"m0", 1, 1}, {"m1", 1, 1},
                    {"m2", 1, 1},     {"m3", 1, 1},      {"m4", 1, 1}, {"quad", 4, 3}};
    for (const auto& p : pictures) {
        write(p.key, p.xCount * 5, p.yCount * 5, false);
        write(p.key, p.xCount * 5, p.yCount * 5, true);
    }
}

// Every run gets a new recorder, which is why the click count begins at zero again. It is
// installed before the host exists, so no sound of the run can miss it.
void BigSelectionFixture::Start() {
    audio = std::make_shared<engine::RecordingAudio>();
    engine::Audio::Install(audio);
    engine::HeadlessHost::Options hostOptions;
    // The folder belongs to the fixture and not to the run, which is what lets stored settings
    // survive Restart.
    hostOptions.dataFolder = dataFolder.Path();
    host = std::make_unique<engine::HeadlessHost>(hostOptions);
    // The scene is empty but has to be registered, so that choosing a tile has something to load
    // and SceneName can report it.
    host->engine().RegisterScene(SceneNames::PLAY, [](engine::Scene&) {});

    // The result is dropped; the call is made to have the manager in place before the screen is
    // built.
    Mgr();
    Nonogram::NonogramProgressSaveController::Instance().LoadSaveData();
    // Clicks recognises button sounds by the clip name "button", so the two names must stay equal.
    SoundMgr::Instance()->button.clip =
        engine::AudioClip::FromBytes("button", testing_support::WavBytes(0.08));

    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* popupObject = engine::GameObject::Create("Popups");
    // The object stays inactive until its popup list is filled below, so the machine does not
    // become active with an empty list.
    popupObject->SetActive(false);
    popups = popupObject->AddComponent<Popups::PopupStateMachine>();
    screen = BuildBigStageSelectScreen(canvas, popups);
    // The screen starts hidden. Tests show it through EnterFloor, and presses on it before that
    // fail in Tap.
    screen->gameObject()->SetActive(false);
    mapSelect = BuildBigMapSelectPopup(canvas);
    lookAll = BuildLookAllPopup(canvas);
    popups->popups = {mapSelect, lookAll};
    popupObject->SetActive(true);
    Frames(2);
}

// The host goes first, while the recorder is still installed. Afterwards the raw pointers to the
// screen, popups and canvas are stale until Start assigns them again.
void BigSelectionFixture::Stop() {
    host.reset();
    engine::Audio::Install(nullptr);
}

void BigSelectionFixture::Restart() {
    Stop();
    Start();
}

BigStageFloor& BigSelectionFixture::Floor(int index) const {
    return Mgr().bigNonogramController->bigStageFloors.at(index);
}

// Enter receives no arguments, so the screen learns its floor from the manager; the active floor
// must be set first.
void BigSelectionFixture::EnterFloor(int index) {
    Mgr().SetActiveBigStageFloor(&Floor(index));
    screen->Enter({});
    Frames();
}

void BigSelectionFixture::LeaveScreen() {
    screen->Exit({});
    Frames();
}

// Walks down one name per round. For "BigStageSelect/MapsButton" the first slash is at 14, so the
// next name starts at 15. The choice at each level is final: when the chosen child lacks the next
// name, the result is null, even if a sibling of the same name has it.
engine::GameObject* BigSelectionFixture::Find(const std::string& path) const {
    engine::GameObject* object = canvas;
    size_t start = 0;
    while (object != nullptr) {
        const size_t slash = path.find('/', start);
        // Without a further slash the length is npos, which takes the rest of the path.
        const std::string name =
            path.substr(start, slash == std::string::npos ? slash : slash - start);
        engine::GameObject* next = nullptr;
        for (size_t i = 0; i < object->childCount(); ++i) {
            engine::GameObject* child = object->GetChild(i);
            // Among children of one name (the pages, the tiles), the first shown one answers.
            if (child->name == name &&
                (next == nullptr || (!next->activeInHierarchy() && child->activeInHierarchy())))
                next = child;
        }
        object = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    // Hidden children can be walked through, so visibility is settled here, for the object at the
    // end of the path.
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

engine::GameObject* BigSelectionFixture::Page(int index) const {
    return screen->bigStagePageController->bigStagePages.at(index)->gameObject();
}

engine::GameObject* BigSelectionFixture::Tile(int page, int index) const {
    BigStagePage* p = screen->bigStagePageController->bigStagePages.at(page);
    return p->listOfButton.at(index).Get();
}

// A failed ASSERT leaves only this function: the failure is recorded, but the calling test runs
// on.
void BigSelectionFixture::Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->activeInHierarchy()) << object->name << " is not shown";
    const engine::Rect rect = object->transform().WorldRect();
    const float x = rect.x + rect.width / 2;
    // World y grows upwards and the host's y downwards, so the centre is flipped. In a window 800
    // high, a rect at y = 100 with height 40 is pressed at 800 - 120 = 680.
    const float y = static_cast<float>(host->Size().y) - (rect.y + rect.height / 2);
    host->Tap(x, y);
}

int BigSelectionFixture::Clicks() const {
    int clicks = 0;
    // Each comparison adds 0 or 1, so one-shots of other clips do not count.
    for (const auto& entry : audio->Of(engine::RecordingAudio::Kind::OneShot))
        clicks += entry.clip == "button";
    return clicks;
}

std::string BigSelectionFixture::SceneName() const {
    return host->engine().ActiveScene().name;
}

}  // namespace Quillfen::Palomir::big_selection_test
