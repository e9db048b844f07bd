// The fixture of the rule tests: the smallest object tree the puzzle core's rules need (a game
// controller holding the board size and current mark, the renderer's picture, the clue views, the
// cell grid, undo, lives and hints), built from a picture drawn as text. A listener stands in for
// the game controller's reaction to cell changes: it journals every change, takes a life for a
// wrong fill and records undoable changes in free mode. Scenes driven by pointer events are the
// play fixture's business, not this one's.
//
// Boards are drawn top row first, so they read as the board looks: '#' a fill (Color), 'x' a
// cross, '!' a wrong mark, '.' empty. In pictures '#' is a picture cell.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "nonogram/GameController.h"
#include "nonogram/HintController.h"
#include "nonogram/LifeController.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/LogicGroupViewControll.h"
#include "nonogram/LogicText.h"
#include "nonogram/NonogramMap.h"
#include "nonogram/NonogramRenderer.h"
#include "nonogram/NonogramSetting.h"
#include "nonogram/UndoController.h"

namespace nonogram_test {

namespace Nonogram = Quillfen::Nonogram;
using Nonogram::CellState;
using Nonogram::Direction;
using Nonogram::GameController;
using Nonogram::NonogramSetting;
using MarkType = GameController::MarkType;

using Rows = std::vector<std::string>;

inline char CellChar(CellState state) {
    switch (state) {
        case CellState::None:
            return '.';
        case CellState::Color:
            return '#';
        case CellState::Cross:
            return 'x';
        case CellState::Wrong:
            return '!';
    }
    return '?';
}

inline CellState ParseCell(char c) {
    switch (c) {
        case '#':
            return CellState::Color;
        case 'x':
            return CellState::Cross;
        case '!':
            return CellState::Wrong;
        default:
            return CellState::None;
    }
}

// A grid from rows drawn top row first.
inline Nonogram::LogicChecker::CellStates Grid(const Rows& board) {
    const size_t height = board.size();
    Nonogram::LogicChecker::CellStates grid(height);
    for (size_t y = 0; y < height; ++y) {
        for (char c : board[height - 1 - y])
            grid[y].push_back(ParseCell(c));
    }
    return grid;
}

// A grid as rows, top row first.
inline Rows RowsOf(const Nonogram::LogicChecker::CellStates& grid) {
    Rows rows;
    for (size_t y = grid.size(); y-- > 0;) {
        std::string row;
        for (CellState s : grid[y])
            row += CellChar(s);
        rows.push_back(row);
    }
    return rows;
}

// "(x,y)b>a" for every change, in order.
template <typename ChangeList>
std::vector<std::string> Journal(const ChangeList& changes) {
    std::vector<std::string> out;
    for (const auto& c : changes) {
        out.push_back("(" + std::to_string(c.cell.x) + "," + std::to_string(c.cell.y) + ")" +
                      CellChar(c.before) + ">" + CellChar(c.after));
    }
    return out;
}

struct Change {
    engine::Vector2Int cell;
    CellState before;
    CellState after;
    bool saveMotion;
    bool operator==(const Change&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Change& c) {
    return out << "(" << c.cell.x << "," << c.cell.y << ") " << CellChar(c.before) << "->"
               << CellChar(c.after) << (c.saveMotion ? " saved" : " unsaved");
}

struct Settings {
    bool lifeMode = false;
    bool autoCross = true;
};

class PuzzleCore : public testing::Test {
protected:
    // Builds the tree for `picture` and sets it up in the game controller's order: renderer, clue
    // views, cell grid (restored from `board` when given), lives, hints, undo; then links the
    // stand-in listener.
    void Build(const Rows& picture, Settings settings = {}, std::optional<Rows> board = {}) {
        NonogramSetting::LifeMode = settings.lifeMode;
        NonogramSetting::AutoCross = settings.autoCross;
        const int height = static_cast<int>(picture.size());
        const int width = static_cast<int>(picture.front().size());

        std::vector<std::vector<bool>> mapData(height, std::vector<bool>(width));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                mapData[y][x] = picture[height - 1 - y][x] == '#';
        }
        map.emplace(width, height, mapData);

        // The controller's own hooks stay out of the way: only its fields are read here.
        engine::GameObject* gameObject = engine::GameObject::Create("Game");
        gameObject->SetActive(false);
        game = gameObject->AddComponent<GameController>();
        game->width = width;
        game->height = height;
        game->cellSize = 24;

        engine::GameObject* play = engine::GameObject::Create("Play");
        renderer =
            engine::GameObject::Create("Board", play)->AddComponent<Nonogram::NonogramRenderer>();
        renderer->mapTexture = engine::Texture::Create(width, height);
        renderer->colors.assign(height, std::vector<engine::Color>(width, engine::Color::Clear()));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (mapData[y][x])
                    renderer->colors[y][x] = engine::Color(0.2f, 0.4f, 0.6f, 1);
            }
        }

        lines = engine::GameObject::Create("Clues", play)
                    ->AddComponent<Nonogram::LogicGroupController>();
        lines->gameController = game;
        engine::GameObject* columns = engine::GameObject::Create("Columns", lines->gameObject());
        columns->AddComponent<engine::HorizontalLayoutGroup>();
        engine::GameObject* rows = engine::GameObject::Create("Rows", lines->gameObject());
        rows->AddComponent<engine::VerticalLayoutGroup>();
        lines->verticalLogicGroupHolder = &columns->transform();
        lines->horizontalLogicGroupHolder = &rows->transform();
        lines->vLogicGroupTemplate = [](engine::GameObject* parent) {
            return MakeView(parent, false);
        };
        lines->hLogicGroupTemplate = [](engine::GameObject* parent) {
            return MakeView(parent, true);
        };

        checker = engine::GameObject::Create("Cells", play)->AddComponent<Nonogram::LogicChecker>();
        checker->gameController = game;

        engine::GameObject* lifePanel = engine::GameObject::Create("LifePanel", play);
        lives = lifePanel->AddComponent<Nonogram::LifeController>();
        lives->gameController = game;
        engine::GameObject* lifeRow = engine::GameObject::Create("Lives", lifePanel);
        lifeRow->AddComponent<engine::HorizontalLayoutGroup>();
        lives->lifeLayoutGroup = &lifeRow->transform();
        lives->lifeTemplate = [](engine::GameObject* parent) {
            engine::GameObject* icon = engine::GameObject::Create("Life", parent);
            icon->AddComponent<engine::Image>();
            return icon;
        };

        engine::GameObject* hintObject = engine::GameObject::Create("Hint", play);
        hints = hintObject->AddComponent<Nonogram::HintController>();
        hints->gameController = game;
        hintButton = hintObject->AddComponent<engine::Button>();
        hints->button = hintButton;
        hints->text = engine::GameObject::Create("Count", hintObject)->AddComponent<engine::Text>();
        hints->playButtonSound = [this] { ++buttonSounds; };
        hints->showLongToast = [this](const std::string& key) { toasts.push_back(key); };

        engine::GameObject* undoPanel = engine::GameObject::Create("UndoPanel", play);
        undo = undoPanel->AddComponent<Nonogram::UndoController>();
        undo->gameController = game;
        undoButton = engine::GameObject::Create("Undo", undoPanel)->AddComponent<engine::Button>();
        redoButton = engine::GameObject::Create("Redo", undoPanel)->AddComponent<engine::Button>();
        undo->undoButton = undoButton;
        undo->redoButton = redoButton;
        undo->playButtonSound = [this] { ++buttonSounds; };

        game->nonogramRenderer = renderer;
        game->logicGroupController = lines;
        game->logicChecker = checker;
        game->lifeController = lives;
        game->hintController = hints;
        game->undoController = undo;

        lines->Init(*map);
        std::optional<Nonogram::LogicChecker::CellStates> restored;
        if (board)
            restored = Grid(*board);
        checker->Init(width, height, restored);
        lives->Init(Nonogram::LifeController::StartLifeCount(width));
        hints->Init(Nonogram::HintController::StartHintCount(width));
        undo->Init();

        checker->CellStateChangedAction.Add(
            [this](engine::Vector2Int cell, CellState before, CellState after, bool saveMotion) {
                changes.push_back({cell, before, after, saveMotion});
                if (after == CellState::Wrong)
                    lives->LoseLife();
                if (saveMotion && !NonogramSetting::LifeMode)
                    undo->AddMotion({cell.x, cell.y, before, after});
            });
        lines->completeAction.Add([this] { ++completeEvents; });
    }

    // The board as rows, top row first.
    Rows Board() const { return RowsOf(checker->GetCellStates()); }

    // Writes the board straight into the grid, announcing nothing, and evaluates every line
    // without auto-cross, as a restored puzzle would be before play.
    void Place(const Rows& board) {
        checker->GetCellStates() = Grid(board);
        for (int x = 0; x < game->width; ++x)
            lines->VerticalCompleteCheck(x, false);
        for (int y = 0; y < game->height; ++y)
            lines->HorizontalCompleteCheck(y, false);
        changes.clear();
        completeEvents = 0;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0 / 60, nullptr);
    }

    std::vector<std::string> Texts(const Nonogram::LogicGroupViewControll& view) const {
        std::vector<std::string> texts;
        for (const Nonogram::LogicText* label : view.logicTexts)
            texts.push_back(label->text);
        return texts;
    }
    std::vector<float> Alphas(const Nonogram::LogicGroupViewControll& view) const {
        std::vector<float> alphas;
        for (const Nonogram::LogicText* label : view.logicTexts)
            alphas.push_back(label->color.a);
        return alphas;
    }
    Nonogram::LogicGroupViewControll& Column(int x) { return *lines->verticalviewController.at(x); }
    Nonogram::LogicGroupViewControll& Row(int y) { return *lines->horizontalviewController.at(y); }

    engine::Engine engine;
    std::optional<Nonogram::NonogramMap> map;
    GameController* game = nullptr;
    Nonogram::NonogramRenderer* renderer = nullptr;
    Nonogram::LogicGroupController* lines = nullptr;
    Nonogram::LogicChecker* checker = nullptr;
    Nonogram::LifeController* lives = nullptr;
    Nonogram::HintController* hints = nullptr;
    Nonogram::UndoController* undo = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* redoButton = nullptr;

    std::vector<Change> changes;
    int completeEvents = 0;
    int buttonSounds = 0;
    std::vector<std::string> toasts;

private:
    // A clue view as the play scene's templates build it: the labels' holder (a column reads top
    // down, a row left to right), the outline and the complete mark, both hidden.
    static Nonogram::LogicGroupViewControll* MakeView(engine::GameObject* parent, bool horizontal) {
        engine::GameObject* object =
            engine::GameObject::Create(horizontal ? "Row" : "Column", parent);
        auto* view = object->AddComponent<Nonogram::LogicGroupViewControll>();
        engine::GameObject* texts = engine::GameObject::Create("Texts", object);
        if (horizontal) {
            texts->AddComponent<engine::HorizontalLayoutGroup>();
        } else {
            texts->AddComponent<engine::VerticalLayoutGroup>();
        }
        view->textParent = &texts->transform();
        view->outline = engine::GameObject::Create("Outline", object);
        view->outline->SetActive(false);
        view->completeImage = engine::GameObject::Create("Complete", object);
        view->completeImage->SetActive(false);
        view->textTemplate = [](engine::GameObject* holder) {
            return engine::GameObject::Create("Clue", holder)->AddComponent<Nonogram::LogicText>();
        };
        return view;
    }
};

}  // namespace nonogram_test
