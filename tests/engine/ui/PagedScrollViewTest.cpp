/*
 * Drives a paged scroll view through calls and queued pointer events and checks which page it
 * settles on, what it reports and where the content lies. The content moves left by 300 for each
 * page, so page p rests at x = -300 * p. The current page changes at the call or release, while
 * the glide towards it takes further frames; tests therefore check the page first and the position
 * later. SetUp drops the listeners, so a test that wants reports adds its own afterwards.
 */
#include "engine/ui/PagedScrollView.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Four pages of 300 x 200 side by side behind a 300 x 200 viewport at (100, 100), laid out by a
// one-row grid, as the stage selection does.
class PagedScrollViewTest : public uitest::UiFixture {
protected:
    PagedScrollViewTest() {
        GameObject* viewport = MakeImage("viewport", nullptr, {100, 100, 300, 200});
        viewport->AddComponent<engine::RectMask2D>();
        content = MakeRect("content", viewport, {0, 0, 1200, 200});
        auto* grid = content->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {300, 200};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        for (int i = 0; i < 4; ++i)
            MakeImage("page" + std::to_string(i), content, {0, 0, 1, 1});
        view = viewport->AddComponent<engine::PagedScrollView>();
        view->content = content;
        // Lasts only until the first SetUp, which lets a test see that listeners are dropped.
        view->onPageReleased.Add([this](int page) { released.push_back(page); });
    }
    float X() const { return content->transform().anchoredPosition.x; }
    // A slow drag by `dx` in steps of 3 pixels, one a frame, then the release.
    void SlowDrag(float dx) {
        // The middle of the viewport. A drag of 180 either way ends outside it, at 70 or 430, and
        // still has to count.
        Vector2 at{250, 200};
        Down(at);
        Frame();
        // A remainder below 3 pixels is dropped, so distances should be multiples of 3: 60 gives
        // 20 moves, but 10 would give 3 moves and 9 pixels.
        const int steps = static_cast<int>(std::abs(dx) / 3);
        for (int i = 0; i < steps; ++i) {
            at.x += dx > 0 ? 3 : -3;
            Move(at);
            Frame();
        }
        Up(at);
        Frame();
    }

    GameObject* content;
    engine::PagedScrollView* view;
    std::vector<int> released;
};

// The hidden fourth page is not counted, so the last index is 2 and the content rests at -2 * 300
// = -600.
TEST_F(PagedScrollViewTest, SetUpCountsTheShownPagesDropsListenersAndJumpsToTheStartPage) {
    content->GetChild(3)->SetActive(false);
    view->SetUp(2);
    EXPECT_EQ(3, view->PageCount());
    EXPECT_EQ(2, view->CurrentPage());
    EXPECT_FLOAT_EQ(-600, X());
    EXPECT_TRUE(released.empty());
    view->SetUp(7);
    EXPECT_EQ(2, view->CurrentPage()) << "a page beyond the last one shows the last";
}

TEST_F(PagedScrollViewTest, JumpMovesAtOnceAndSnapGlidesBothReportingThePage) {
    view->SetUp(0);
    view->onPageReleased.Add([this](int page) { released.push_back(page); });
    view->JumpToPage(1);
    EXPECT_FLOAT_EQ(-300, X());
    // Page 9 is limited to the last one, 3, and reported at once, before a frame has moved the
    // content.
    view->SnapToPage(9);
    EXPECT_EQ(3, view->CurrentPage());
    // Had SetUp kept the constructor's listener, each page would be listed twice.
    EXPECT_EQ((std::vector<int>{1, 3}), released);
    EXPECT_TRUE(view->IsSnapping());
    Frame(5);
    EXPECT_LT(X(), -300);
    EXPECT_GT(X(), -900);
    Frame(20);
    EXPECT_FALSE(view->IsSnapping());
    EXPECT_FLOAT_EQ(-900, X());
}

// Each case starts at page 1, x = -300. Dragging by -60 leaves the content near 1.2 pages, which
// rounds back to 1 and reports nothing; -180 leaves it near 1.6 and turns to page 2. A flick of 40
// turns the page by its speed, though page 1 is still nearest.
TEST_F(PagedScrollViewTest, ReleasingADragGoesToTheNearestPageOrOnAfterAFlick) {
    struct Case {
        const char* name;
        float dx;
        bool quick;
        int page;
        std::vector<int> released;
    };
    const Case cases[] = {
        {"a short slow drag springs back quietly", -60, false, 1, {}},
        {"a slow drag past half way turns the page", -180, false, 2, {2}},
        {"a slow drag the other way turns back", 180, false, 0, {0}},
        {"a quick short flick turns the page", -40, true, 2, {2}},
        {"a quick flick back", 40, true, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetUp(1);
        released.clear();
        view->onPageReleased.Add([this](int page) { released.push_back(page); });
        if (c.quick) {
            Down({250, 200});
            Frame();
            // Move and release are queued for the same frame, which makes the drag quick.
            Move({250 + c.dx, 200});
            Up({250 + c.dx, 200});
            Frame();
        } else {
            SlowDrag(c.dx);
        }
        EXPECT_EQ(c.page, view->CurrentPage());
        EXPECT_EQ(c.released, released);
        Frame(30);
        EXPECT_NEAR(-300.0f * c.page, X(), 0.01f);
    }
}

// The pointer travels 140 pixels from the first move to the second, and the content must follow by
// less.
TEST_F(PagedScrollViewTest, DraggingPastTheFirstPageResistsAndSpringsBack) {
    view->SetUp(0);
    released.clear();
    Down({150, 200});
    Frame();
    Move({160, 200});
    Move({300, 200});
    Frame();
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 140);
    Up({300, 200});
    Frame(30);
    EXPECT_NEAR(0, X(), 0.01f);
    EXPECT_EQ(0, view->CurrentPage());
    EXPECT_TRUE(released.empty());
}

// The swipe starts and ends over the button's page, so it is the drag, not the place of release,
// that prevents the click.
TEST_F(PagedScrollViewTest, AButtonOnAPageClicksOnATapButNotOnASwipe) {
    view->SetUp(0);
    auto* button = content->GetChild(0)->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Tap({200, 200});
    EXPECT_EQ(1, clicks);
    SlowDrag(-60);
    EXPECT_EQ(1, clicks);
}

TEST_F(PagedScrollViewTest, PagesScrolledOutOfTheViewportCannotBePressed) {
    view->SetUp(1);
    // The grid has to place the pages before the raycasts, as no frame has run yet.
    engine.ForceLayout();
    // Page 0 lies left of the viewport now, page 2 to its right.
    EXPECT_EQ(nullptr, engine.eventSystem().RaycastTop({50, 200}));
    EXPECT_EQ(content->GetChild(1), engine.eventSystem().RaycastTop({200, 200}));
    EXPECT_EQ(nullptr, engine.eventSystem().RaycastTop({450, 200}));
}

}  // namespace
