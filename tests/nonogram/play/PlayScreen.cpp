/*
 * Builds the game's board on a headless host and turns gestures on cells and buttons into queued
 * pointer events. The constructor readies the host and the progress data, Store may then write a
 * record, and Start must run before anything that uses the board. Queued events take effect when
 * Frame steps the host, so the gesture helpers step after each event. Drawn rows run from the top
 * while grid, texture and record rows run from the bottom, so the conversions between them reverse
 * the order.
 */
#include "tests/nonogram/play/PlayScreen.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/darkmode/DarkMode.h"
#include "nonogram/NonogramSetting.h"

namespace play_test {

namespace {

using engine::GameObject;
using engine::PointerInput;
using engine::Vector2;
using Nonogram::NonogramSetting;

}  // namespace

std::shared_ptr<engine::Texture> MakePicture(const Rows& picture) {
    // Needs at least one row, and every row at least as long as the first, which sets the width.
    const int height = static_cast<int>(picture.size());
    const int width = static_cast<int>(picture.front().size());
    auto texture = engine::Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // In a five-row picture, y = 0 reads picture[4], the bottom row as drawn.
            const bool cell = picture[height - 1 - y][x] == '#';
            texture->SetPixel(x, y,
                              cell ? engine::Color(0.3f, 0.5f, 0.7f, 1) : engine::Color::Clear());
        }
    }
    texture->Apply();
    return texture;
}

// The member picture is declared before stage, so it is already set when stage asks for its size;
// picture_ has been moved from by then.
FakeCatalogue::FakeCatalogue(std::shared_ptr<engine::Texture> picture_, std::string key)
    : picture(std::move(picture_)),
      stage(std::move(key), picture->Width(), picture->Height(),
            static_cast<Nonogram::StageInfo::SizeType>(picture->Width())) {
    SetCurrent(this);
}

FakeCatalogue::~FakeCatalogue() = default;

PlayScreen::PlayScreen() {
    engine::HeadlessHost::Options options;
    options.dataFolder = dataFolder.Path();
    host = std::make_unique<engine::HeadlessHost>(options);
    // The progress controller is a shared instance, so it is loaded only after the host has
    // received this screen's data folder.
    Progress().LoadSaveData();
    Quillfen::DarkMode::SetUseDarkMode(false);
}

// Left to declaration order, the catalogue would go before the host. Resetting the host first
// keeps the catalogue alive while the host shuts down, and the counters and playFlow that the
// scene points to are still there as well.
PlayScreen::~PlayScreen() {
    host.reset();
    catalogue.reset();
}

Nonogram::NonogramProgressSaveController& PlayScreen::Progress() const {
    return Nonogram::NonogramProgressSaveController::Instance();
}

bool PlayScreen::Store(const Rows& picture, const Rows& board, int lifeCount, int hintCount,
                       bool isLifeMode) {
    const int width = static_cast<int>(picture.front().size());
    // Key and size have to match the stage that Start creates, because the record is filed under
    // the uniqueKey derived here.
    const Nonogram::StageInfo stage("stage", width, static_cast<int>(picture.size()),
                                    static_cast<Nonogram::StageInfo::SizeType>(width));
    Nonogram::NonogramProgressSaveController::Progress record;
    // Testing before the decrement lets the unsigned index reach 0 and stop: five rows are visited
    // as 4, 3, 2, 1, 0.
    for (size_t y = board.size(); y-- > 0;) {
        std::vector<CellState> row;
        for (char c : board[y])
            row.push_back(nonogram_test::ParseCell(c));
        record.cellStates.push_back(row);
    }
    record.lifeCount = lifeCount;
    record.hintCount = hintCount;
    record.isLifeMode = isLifeMode;
    Progress().SetProgress(stage.uniqueKey, record);
    if (!Progress().SaveSaveData())
        return false;
    // Read back from the file, as the next session would.
    Progress().LoadSaveData();
    return true;
}

void PlayScreen::Start(const Rows& picture, PlaySettings settings) {
    // The flags are shared by the whole program, so each start sets them anew, before the game's
    // Init.
    NonogramSetting::LifeMode = settings.lifeMode;
    NonogramSetting::AutoCross = settings.autoCross;
    NonogramSetting::UseVibration = settings.vibration;
    catalogue = std::make_unique<FakeCatalogue>(MakePicture(picture), "stage");
    Build();
    // Computes the layout now instead of in the first frame, so that Init already works on a
    // laid-out scene.
    host->engine().ForceLayout();
    board.game->Init();
    Frame();
}

void PlayScreen::Build() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();

    board = Nonogram::PlayBoard::Build(canvas);

    // Touch, pad, hints and undo share one sound counter, so a test can tell that a button sounded
    // but not which.
    board.touch->playButtonSound = [this] { ++buttonSounds; };
    board.touch->vibrate = [this](int ms) { vibrations.push_back(ms); };
    board.pad->playButtonSound = [this] { ++buttonSounds; };
    board.pad->vibrate = [this](int ms) { vibrations.push_back(ms); };
    board.hints->playButtonSound = [this] { ++buttonSounds; };
    board.hints->showLongToast = [this](const std::string& key) { toasts.push_back(key); };
    board.undo->playButtonSound = [this] { ++buttonSounds; };
    board.game->playController = &playFlow;
    board.game->playWrongSound = [this] { ++wrongSounds; };
}

void PlayScreen::Frame(int count) {
    host->Step(count);
}

Vector2 PlayScreen::CellCenter(engine::Vector2Int cell) const {
    const engine::Rect field = board.input->inputField->WorldRect();
    // The longer side of the board spans the field's width. On a field 240 wide, a 5x5 board has
    // cells of 48, and cell (2,0) is centred 120 right of and 24 above the lower-left corner; a
    // 10x5 board has cells of 24.
    const float size =
        field.width / static_cast<float>(std::max(board.game->width, board.game->height));
    return {field.x + (cell.x + 0.5f) * size, field.y + (cell.y + 0.5f) * size};
}

Vector2 PlayScreen::Center(const GameObject* object) const {
    return object->transform().WorldRect().center();
}

// Only queues the event; the caller must run Frame before the scene reacts, which allows several
// fingers to act within one frame.
void PlayScreen::Press(int finger, Vector2 at) {
    host->engine().input.QueuePointer({PointerInput::Type::Down, finger, at});
}

void PlayScreen::Move(int finger, Vector2 to) {
    host->engine().input.QueuePointer({PointerInput::Type::Move, finger, to});
}

void PlayScreen::Release(int finger, Vector2 at) {
    host->engine().input.QueuePointer({PointerInput::Type::Up, finger, at});
}

void PlayScreen::Drag(engine::Vector2Int from, engine::Vector2Int to, int finger) {
    Press(finger, CellCenter(from));
    Frame();
    engine::Vector2Int at = from;
    while (at != to) {
        // Each comparison pair gives -1, 0 or 1, so both axes advance together until one arrives:
        // (0,0) to (3,1) passes (1,1), (2,1), (3,1). When from equals to, the loop is skipped and
        // the drag is a tap.
        at.x += (to.x > at.x) - (to.x < at.x);
        at.y += (to.y > at.y) - (to.y < at.y);
        Move(finger, CellCenter(at));
        Frame();
    }
    Release(finger, CellCenter(to));
    Frame();
}

void PlayScreen::Click(const GameObject* button, int finger) {
    Press(finger, Center(button));
    Frame();
    // The centre is looked up again because the frame in between may have moved the button.
    Release(finger, Center(button));
    Frame();
}

// Leaves the finger down, so a test can run frames with the direction held; ReleaseDirection must
// get the same finger. The value of dir is used directly as the index into directionButtons.
void PlayScreen::PressDirection(PadDir dir, int finger) {
    Press(finger, Center(board.directionButtons[static_cast<int>(dir)]));
    Frame();
}

void PlayScreen::ReleaseDirection(PadDir dir, int finger) {
    Release(finger, Center(board.directionButtons[static_cast<int>(dir)]));
    Frame();
}

Rows PlayScreen::Board() const {
    const auto& cells = board.checker->GetCellStates();
    Rows rows;
    // The last grid row comes out first, so on a five-row board Board()[4] is y = 0.
    for (size_t y = cells.size(); y-- > 0;) {
        std::string row;
        for (CellState s : cells[y])
            row += nonogram_test::CellChar(s);
        rows.push_back(row);
    }
    return rows;
}

// Takes y from the bottom, unlike an index into Board(), and reads the drawn picture rather than
// the cell states.
engine::Color PlayScreen::Texel(engine::Vector2Int cell) const {
    return board.renderer->mapTexture->GetPixel(cell.x, cell.y);
}

}  // namespace play_test
