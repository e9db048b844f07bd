/*
 * Checks the lines drawn over a puzzle board: their number, place, thickness, colour and drawing
 * order. The fixture makes a grid component with two known colours, and a test then calls Init
 * with the board and cell sizes and reads the two lists the component fills, thin lines and edge
 * lines. Dark mode is a setting outside the fixture, so it is switched off before and after each
 * test to keep one test from colouring the next.
 */
#include "nonogram/GridGenerator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/darkmode/DarkMode.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using Quillfen::DarkMode;
using Quillfen::Nonogram::GridGenerator;

class GridGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        DarkMode::SetUseDarkMode(false);
        grid = GameObject::Create("Grid")->AddComponent<GridGenerator>();
        grid->lineColor = {0.5f, 0.5f, 0.5f, 1};
        grid->edgeLineColor = {0.1f, 0.2f, 0.3f, 1};
    }
    void TearDown() override { DarkMode::SetUseDarkMode(false); }

    // Joins both lists so that a line can be found by its place alone, and its colour then shows
    // whether it was treated as an edge.
    std::vector<Image*> AllLines() const {
        std::vector<Image*> all = grid->lines;
        all.insert(all.end(), grid->edgeLines.begin(), grid->edgeLines.end());
        return all;
    }

    engine::Engine engine;
    GridGenerator* grid = nullptr;
};

TEST_F(GridGeneratorTest, ATenByTenBoardHasAHeavyMiddleLineAndABorderInside) {
    grid->Init(10, 10, 48);
    // Ten cells need 11 lines in each direction, hence 22.
    EXPECT_EQ(22u, grid->lines.size() + grid->edgeLines.size());
    EXPECT_EQ(6u, grid->edgeLines.size()) << "lines 0, 5 and 10 of each direction";

    struct Case {
        int i;
        float thickness;
        float x;
        bool edge;
    };
    // Inner lines are centred on i * 48. The border lines move inwards by half their thickness,
    // from 0 to 0.5 and from 480 to 479.5, so they do not stick out of the board.
    const Case cases[] = {
        {0, 1, 0.5f, true}, {1, 1, 48, false},     {5, 2, 240, true},
        {9, 1, 432, false}, {10, 1, 479.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.i);
        const Image* line = nullptr;
        for (const Image* candidate : AllLines()) {
            // The pivot picks out the vertical lines; without it a horizontal line with the same x
            // could match.
            if (candidate->transform().pivot == Vector2(0.5f, 0) &&
                candidate->transform().anchoredPosition.x == c.x) {
                line = candidate;
            }
        }
        ASSERT_NE(nullptr, line);
        EXPECT_EQ(Vector2(c.thickness, 480), line->transform().sizeDelta);
        EXPECT_EQ(c.edge ? grid->edgeLineColor : grid->lineColor, line->color);
    }
}

TEST_F(GridGeneratorTest, HeavyLinesAreDrawnOverTheThinOnes) {
    grid->Init(15, 15, 32);
    // Later siblings are drawn on top, so each thin line must come before the first edge line.
    const int firstEdge = grid->edgeLines.front()->gameObject()->GetSiblingIndex();
    for (Image* thin : grid->lines)
        EXPECT_LT(thin->gameObject()->GetSiblingIndex(), firstEdge);
    int heavy = 0;
    // Thickness is the width of a vertical line and the height of a horizontal one, so either may
    // be 2; the border lines are edges too but stay at 1.
    for (Image* edge : grid->edgeLines)
        heavy += edge->transform().sizeDelta.x == 2 || edge->transform().sizeDelta.y == 2;
    EXPECT_EQ(4, heavy) << "lines 5 and 10 of each direction";
}

TEST_F(GridGeneratorTest, DarkModeFadesTheThinLinesIntoTheEdgeColour) {
    grid->Init(10, 10, 48);
    DarkMode::SetUseDarkMode(true);
    // The edge line's red, green and blue with an alpha of 0.3.
    const Color faded{0.1f, 0.2f, 0.3f, 0.3f};
    for (Image* thin : grid->lines)
        EXPECT_EQ(faded, thin->color);
    for (Image* edge : grid->edgeLines)
        EXPECT_EQ(grid->edgeLineColor, edge->color);
    DarkMode::SetUseDarkMode(false);
    for (Image* thin : grid->lines)
        EXPECT_EQ(grid->lineColor, thin->color);
}

TEST_F(GridGeneratorTest, ABoardMadeInDarkModeStartsWithFadedLines) {
    DarkMode::SetUseDarkMode(true);
    // The object goes off and on while it has no lines yet, so the fade checked below is on lines
    // that Init itself made.
    grid->gameObject()->SetActive(false);
    grid->gameObject()->SetActive(true);
    grid->Init(5, 5, 96);
    for (Image* thin : grid->lines)
        EXPECT_EQ(0.3f, thin->color.a);
}

}  // namespace
