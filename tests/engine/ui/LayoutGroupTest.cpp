/*
 * Checks where grid, row and column layout groups place their children, and how a size fitter
 * resizes a group to what it holds. A test builds a group of small rectangles, sets the layout
 * fields, forces a layout and compares the resulting rectangles, with y counted upwards from the
 * group's lower-left corner. Where one setup has many variants, a table of named cases drives the
 * test, and the name goes into the failure trace. No frame is run here, so a layout must be forced
 * after the fields are set and before any rectangle is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Fonts.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::GridLayoutGroup;
using engine::Rect;
using engine::TextAlignment;
using engine::Vector2;

class LayoutGroupTest : public uitest::UiFixture {
protected:
    // A 300 x 200 group at (100, 100) with `count` children of 10 x 10, each pivot in its middle
    // so that placement cannot lean on the pivot.
    GameObject* Group(int count) {
        GameObject* g = MakeRect("group", nullptr, {100, 100, 300, 200});
        for (int i = 0; i < count; ++i) {
            GameObject* c = MakeRect("c" + std::to_string(i), g, {0, 0, 10, 10});
            // The pivot changes after the position is set, so the child shifts: with its anchored
            // position still (0, 0), its rectangle is (-5, -5, 10, 10) until a layout moves it.
            c->transform().pivot = {0.5f, 0.5f};
        }
        return g;
    }
    // Child rectangles relative to the group's lower-left corner.
    std::vector<Rect> Placed(GameObject* g) {
        engine.ForceLayout();
        const Rect box = g->transform().WorldRect();
        std::vector<Rect> out;
        // Inactive children and those that ignore the layout are listed too, so entry i of the
        // result is child i of the group.
        for (size_t i = 0; i < g->childCount(); ++i) {
            const Rect r = g->GetChild(i)->transform().WorldRect();
            out.push_back({r.x - box.x, r.y - box.y, r.width, r.height});
        }
        return out;
    }
};

void ExpectRects(const std::vector<Rect>& expected, const std::vector<Rect>& actual) {
    // A mismatch ends this helper only, which keeps the loop from indexing past the shorter list;
    // the calling test goes on with its next case.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "child " << i);
        // The tolerance covers expected values rounded to two decimals, such as 52.67 for 158 / 3.
        EXPECT_NEAR(expected[i].x, actual[i].x, 0.01f);
        EXPECT_NEAR(expected[i].y, actual[i].y, 0.01f);
        EXPECT_NEAR(expected[i].width, actual[i].width, 0.01f);
        EXPECT_NEAR(expected[i].height, actual[i].height, 0.01f);
    }
}

// With flexible columns the width decides: two cells and a gap take 210 of the 290 inside the
// padding, while three would take 320, so the third child wraps. From the top, the first row lies
// at 200 - 5 - 50 = 145 and the next one 55 lower, at 90.
TEST_F(LayoutGroupTest, GridFillsCellsFromTheStartCornerAlongTheStartAxis) {
    using Corner = GridLayoutGroup::Corner;
    using Axis = GridLayoutGroup::Axis;
    using Constraint = GridLayoutGroup::Constraint;
    struct Case {
        const char* name;
        Corner corner;
        Axis axis;
        Constraint constraint;
        int constraintCount;
        TextAlignment alignment;
        std::vector<Rect> expected;  // cells 100 x 50, spacing 10 x 5, padding 5 all round
    };
    // The start corner only changes the order of filling within the block of cells, while the
    // alignment moves the block as a whole. One centred column is 3 * 50 + 2 * 5 = 160 high in a
    // room of 190, so 15 stays free above it and its first cell lies at 200 - 5 - 15 - 50 = 130. A
    // fixed count wins over the room: in the single row the third cell ends at 325, beyond the
    // group's 300.
    const Case cases[] = {
        {"two columns fit the width, rows from the top",
         Corner::UpperLeft,
         Axis::Horizontal,
         Constraint::Flexible,
         0,
         TextAlignment::UpperLeft,
         {{5, 145, 100, 50}, {115, 145, 100, 50}, {5, 90, 100, 50}}},
        {"from the lower right",
         Corner::LowerRight,
         Axis::Horizontal,
         Constraint::Flexible,
         0,
         TextAlignment::UpperLeft,
         {{115, 90, 100, 50}, {5, 90, 100, 50}, {115, 145, 100, 50}}},
        {"columns first",
         Corner::UpperLeft,
         Axis::Vertical,
         Constraint::FixedRowCount,
         2,
         TextAlignment::UpperLeft,
         {{5, 145, 100, 50}, {5, 90, 100, 50}, {115, 145, 100, 50}}},
        {"one row of pages",
         Corner::UpperLeft,
         Axis::Horizontal,
         Constraint::FixedRowCount,
         1,
         TextAlignment::UpperLeft,
         {{5, 145, 100, 50}, {115, 145, 100, 50}, {225, 145, 100, 50}}},
        {"one column, centred",
         Corner::UpperLeft,
         Axis::Horizontal,
         Constraint::FixedColumnCount,
         1,
         TextAlignment::MiddleCenter,
         {{100, 130, 100, 50}, {100, 75, 100, 50}, {100, 20, 100, 50}}},
        {"block aligned lower right",
         Corner::UpperLeft,
         Axis::Horizontal,
         Constraint::Flexible,
         0,
         TextAlignment::LowerRight,
         {{85, 60, 100, 50}, {195, 60, 100, 50}, {85, 5, 100, 50}}},
    };
    GameObject* g = Group(3);
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {5, 5, 5, 5};
    // The cases share one group, so each must set all five varying fields, or a value would carry
    // over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        grid->constraintCount = c.constraintCount;
        grid->childAlignment = c.alignment;
        ExpectRects(c.expected, Placed(g));
    }
}

// Neither of the first two children uses up a cell, so the third gets the first one, at 200 - 50 =
// 150 from the bottom. The ignoring child keeps the rectangle that Group gave it.
TEST_F(LayoutGroupTest, InactiveAndIgnoringChildrenKeepTheirPlace) {
    GameObject* g = Group(3);
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 50};
    g->GetChild(0)->SetActive(false);
    g->GetChild(1)->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    const auto placed = Placed(g);
    EXPECT_EQ((Rect{-5, -5, 10, 10}), placed[1]);
    EXPECT_EQ((Rect{0, 150, 50, 50}), placed[2]);
}

// Five children in two columns need three rows: 2 * 60 + 4 = 124 wide and 3 * 40 + 2 * 4 = 128
// high. The second cell then starts at x = 64 and y = 128 - 40 = 88.
TEST_F(LayoutGroupTest, AFitterSizesTheGridToItsCells) {
    GameObject* g = Group(5);
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->cellSize = {60, 40};
    grid->spacing = {4, 4};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    auto* fitter = g->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine.ForceLayout();
    EXPECT_EQ((Vector2{124, 128}), g->transform().size());
    // Top-left anchors of the children keep them in their cells after the resize.
    EXPECT_EQ((Rect{64, 88, 60, 40}), Placed(g)[1]);
}

// Inside the padding there is room for 270 x 180. Children that keep their sizes take 3 * 10 + 2 *
// 6 = 42 of a row, so centring starts them at 10 + (270 - 42) / 2 = 124.
TEST_F(LayoutGroupTest, LinearGroupsShareTheRoomByMinimumPreferredAndFlexibleSizes) {
    struct Case {
        const char* name;
        bool vertical;
        bool control, expand;
        TextAlignment alignment;
        std::vector<Rect> expected;
    };
    // Children: 10 x 10 each; the second prefers 100 x 40 and the third is flexible.
    // The group is 300 x 200, padding 10 left, 20 right, 5 top, 15 bottom, spacing 6.
    const Case cases[] = {
        {"row, sizes kept, packed to the left",
         false,
         false,
         false,
         TextAlignment::UpperLeft,
         {{10, 185, 10, 10}, {26, 185, 10, 10}, {42, 185, 10, 10}}},
        {"row, sizes kept, centred",
         false,
         false,
         false,
         TextAlignment::MiddleCenter,
         {{124, 100, 10, 10}, {140, 100, 10, 10}, {156, 100, 10, 10}}},
        {"row, sizes controlled: preferred, then the flexible one takes the rest",
         false,
         true,
         false,
         TextAlignment::UpperLeft,
         {{10, 195, 0, 0}, {16, 155, 100, 40}, {122, 15, 158, 180}}},
        {"row, sizes controlled and forced to expand: the rest is shared evenly",
         false,
         true,
         true,
         TextAlignment::UpperLeft,
         {{10, 15, 52.67f, 180}, {68.67f, 15, 152.67f, 180}, {227.33f, 15, 52.67f, 180}}},
        {"column, sizes kept, spread by force expand",
         true,
         false,
         true,
         TextAlignment::UpperLeft,
         {{10, 185, 10, 10}, {10, 123, 10, 10}, {10, 61, 10, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a group of its own, because the class of the layout component differs
        // between cases.
        GameObject* g = Group(3);
        auto* preferred = g->GetChild(1)->AddComponent<engine::LayoutElement>();
        preferred->preferredWidth = 100;
        preferred->preferredHeight = 40;
        auto* flexible = g->GetChild(2)->AddComponent<engine::LayoutElement>();
        flexible->flexibleWidth = flexible->flexibleHeight = 1;
        // Casting one branch is enough: the conditional operator converts the other pointer to the
        // shared base class.
        engine::HorizontalOrVerticalLayoutGroup* group =
            c.vertical ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                             g->AddComponent<engine::VerticalLayoutGroup>())
                       : g->AddComponent<engine::HorizontalLayoutGroup>();
        group->padding = {10, 20, 5, 15};
        group->spacing = 6;
        group->childAlignment = c.alignment;
        group->childControlWidth = group->childControlHeight = c.control;
        group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
        ExpectRects(c.expected, Placed(g));
    }
}

// Only the height is fitted, so the list keeps its width of 200 and the labels are stretched to
// it, while its initial height of 10 gives way to two lines and one gap.
TEST_F(LayoutGroupTest, AVerticalListFitsItsHeightToItsLabels) {
    GameObject* list = MakeRect("list", nullptr, {0, 0, 200, 10});
    auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandHeight = false;
    column->spacing = 2;
    list->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    for (const char* line : {"one", "two"}) {
        auto* label = MakeRect(line, list, {0, 0, 10, 10})->AddComponent<engine::Text>();
        label->text = line;
        label->fontSize = 20;
    }
    engine.ForceLayout();
    engine::TextStyle style;
    style.fontSize = 20;
    // Measured with the labels' font size and the list's width, so the expectation follows the
    // font instead of a fixed number.
    const float lineHeight = engine::Fonts::Measure("one", style, 200).y;
    EXPECT_NEAR(2 * lineHeight + 2, list->transform().size().y, 0.01f);
    EXPECT_NEAR(200, list->GetChild(1)->transform().size().x, 0.01f);
}

}  // namespace
