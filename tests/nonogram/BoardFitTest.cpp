#include "nonogram/BoardFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "nonogram/ClueLayout.h"

namespace {

using Quillfen::Nonogram::BoardFit;
using Quillfen::Nonogram::ClueLayout;
using Quillfen::Nonogram::NonogramMap;

// The play screen's room: below the top strip, above the pad.
constexpr BoardFit::Room ROOM{104, 550, 576};
constexpr float MAX_SIDE = 456;

// Rows of '#' and '.', the top row first.
NonogramMap Map(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    std::vector<std::vector<bool>> data(height, std::vector<bool>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            data[y][x] = rows[height - 1 - y][x] == '#';
    }
    return NonogramMap(width, height, std::move(data));
}

// A side x side map whose top row is `top` (padded with empty cells) and whose left column holds
// `columnClues` single cells from the bottom, one cell apart.
NonogramMap Board(int side, const std::string& top, int columnClues = 0) {
    std::vector<std::string> rows(side, std::string(side, '.'));
    rows[0].replace(0, top.size(), top);
    for (int i = 0; i < columnClues; ++i)
        rows[side - 1 - 2 * i][0] = '#';
    return Map(rows);
}

TEST(BoardFit, TheBandsTakeWhatTheLongestClueLinesNeedAndTheBoardWhatIsLeft) {
    const struct Case {
        const char* name;
        NonogramMap map;
        float rowBand, columnBand, side;
    } cases[] = {
        // The fixed budget holds these: the board keeps its full side.
        {"5 x 5, short clues", Board(5, "#.#"), 94, 112.8f, MAX_SIDE},
        {"15 x 15, five clues", Board(15, "#.#.#.#.#"), 94, 112.8f, MAX_SIDE},
        // Eight clues would be 14 units tall: kept at 18 (15 wide), the row band grows.
        {"15 x 15, eight clues in a row", Board(15, "#.#.#.#.#.#.#.#"), 8 * 15, 112.8f,
         550 - 8 * 15},
        // Six clues fit the budget at 15.67 x 18.8, but the two-digit one takes two widths.
        {"20 x 20, a ten among six", Board(20, "##########.#.#.#.#.#"), 94 / 6.0f * 7, 112.8f,
         550 - 94 / 6.0f * 7},
        // Seven clues stacked in a column at the readable 18 units each.
        {"15 x 15, seven clues in a column", Board(15, "", 7), 94, 7 * 18, 576 - 7 * 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardFit::Placement p = BoardFit::Place(c.map, ROOM, MAX_SIDE);
        EXPECT_NEAR(p.rowBandWidth, c.rowBand, 1e-3);
        EXPECT_NEAR(p.columnBandHeight, c.columnBand, 1e-3);
        EXPECT_NEAR(p.side, c.side, 1e-3);
        // Bands and board lie whole in the room, centred across it.
        const float left = p.centre.x - p.side / 2 - p.rowBandWidth;
        const float right = p.centre.x + p.side / 2;
        const float top = p.centre.y - p.side / 2 - p.columnBandHeight;
        const float bottom = p.centre.y + p.side / 2;
        EXPECT_NEAR(left, -right, 1e-3);
        EXPECT_GE(left, -ROOM.width / 2 - 1e-3);
        EXPECT_GE(top, ROOM.top - 1e-3);
        EXPECT_LE(bottom, ROOM.top + ROOM.height + 1e-3);
        EXPECT_GE(ClueLayout::For(c.map).fontSize, ClueLayout::MIN_FONT_SIZE);
    }
}

TEST(BoardFit, ARoomTooSmallLeavesNoBoardRatherThanANegativeOne) {
    const BoardFit::Placement p =
        BoardFit::Place(Board(15, "#.#.#.#.#.#.#.#"), {0, 100, 100}, MAX_SIDE);
    EXPECT_EQ(p.side, 0);
}

TEST(BoardFit, FitPlacesTheBoardItsBandsAndTheFrameAroundThem) {
    engine::Engine engine;
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    screen->transform().sizeDelta = {576, 1024};
    auto make = [&](const char* name, engine::GameObject* parent) {
        return &engine::GameObject::Create(name, parent)->transform();
    };
    engine::RectTransform* board = make("Board", screen);
    board->anchorMin = board->anchorMax = board->pivot = {0.5f, 1};
    BoardFit* fit = board->gameObject()->AddComponent<BoardFit>();
    fit->room = ROOM;
    fit->maxSide = MAX_SIDE;
    fit->board = board;
    fit->rowBand = make("Rows", board->gameObject());
    fit->columnBand = make("Columns", board->gameObject());
    fit->frame = make("Frame", screen);

    const NonogramMap map = Board(15, "#.#.#.#.#.#.#.#");
    fit->Fit(map);
    const BoardFit::Placement p = BoardFit::Place(map, ROOM, MAX_SIDE);
    EXPECT_EQ(board->sizeDelta, (engine::Vector2{p.side, p.side}));
    EXPECT_FLOAT_EQ(fit->rowBand->sizeDelta.x, p.rowBandWidth);
    EXPECT_FLOAT_EQ(fit->columnBand->sizeDelta.y, p.columnBandHeight);
    const engine::Rect b = board->WorldRect();
    const engine::Rect f = fit->frame->WorldRect();
    const float m = BoardFit::FRAME_MARGIN;
    EXPECT_NEAR(f.xMax(), b.xMax() + m, 1e-3);
    EXPECT_NEAR(f.yMin(), b.yMin() - m, 1e-3);
    EXPECT_NEAR(f.xMin(), b.xMin() - p.rowBandWidth - m, 1e-3);
    EXPECT_NEAR(f.yMax(), b.yMax() + p.columnBandHeight + m, 1e-3);
    EXPECT_NEAR(screen->transform().WorldRect().yMax() - f.yMax(),
                ROOM.top + (ROOM.height - p.columnBandHeight - p.side) / 2 - m, 1e-3);
}

}  // namespace
