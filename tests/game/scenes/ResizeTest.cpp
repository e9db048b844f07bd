// Every screen and popup of the game with the screen changing shape under it: a landscape
// window, a square one, a tall narrow phone, the full screen through F11 and back, and the phone
// the run started on. In the first frame after each change the portrait layout lies whole at the
// centre of the screen and as large as fits, the background reaches the window's edges, and
// every button the player can reach lies on the screen, inside the layout, uncut and clear of
// every other; on the play screen the board with its clues as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ads/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectMask2D.h"
#include "game/catalogue/NonogramMgr.h"
#include "nonogram/NonogramSetting.h"
#include "tests/game/play/PlayFlowFixture.h"
#include "tests/game/support/ReachableLayer.h"

namespace Quillfen::Palomir::play_test {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2Int;

constexpr Vector2Int PHONE{540, 960};
// Half a pixel of rounding either way.
constexpr float SLACK = 0.5f;

std::string Describe(const Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
           " x " + std::to_string(r.height) + "]";
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() - SLACK && inner.xMax() <= outer.xMax() + SLACK &&
           inner.yMin() >= outer.yMin() - SLACK && inner.yMax() <= outer.yMax() + SLACK;
}

bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > SLACK &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > SLACK;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
    const float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

class ResizeTest : public PlayFlowFixture {
protected:
    ResizeTest() {
        size = PHONE;
        Restart();
        Settle();
    }

    // Changes the screen's shape again and again under what is shown, checking each first frame.
    void EveryShape(const std::string& place) {
        SCOPED_TRACE(place);
        for (Vector2Int shape :
             {Vector2Int{1024, 576}, Vector2Int{800, 800}, Vector2Int{360, 800}}) {
            host->Resize(shape.x, shape.y);
            Frames();
            Check();
        }
        const Vector2Int before = host->Size();
        host->Key(engine::KeyCode::F11, true);
        host->Key(engine::KeyCode::F11, false);
        Frames();
        EXPECT_EQ(host->Size(), engine::HeadlessHost::Options{}.display);
        Check();
        host->Key(engine::KeyCode::F11, true);
        host->Key(engine::KeyCode::F11, false);
        Frames();
        EXPECT_EQ(host->Size(), before);
        host->Resize(PHONE.x, PHONE.y);
        Frames();
        Check();
    }

    void Check() {
        const Vector2Int screen = host->Size();
        SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
        const Rect whole{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};

        // The layout: 9:16 at most, as tall as the screen when the screen is wider, as wide as
        // the screen otherwise, and centred.
        const float width = std::min(whole.width, whole.height * 576 / 1024);
        const Rect layout{(whole.width - width) / 2, 0, width, whole.height};
        for (const char* frame : {"Canvas/Screens", "Canvas/Popups"}) {
            GameObject* object = Find(frame);
            ASSERT_NE(object, nullptr) << frame;
            const Rect rect = object->transform().WorldRect();
            EXPECT_TRUE(Inside(rect, layout) && Inside(layout, rect))
                << frame << " is " << Describe(rect) << ", not " << Describe(layout);
        }
        if (GameObject* picture = Find("Canvas/Background/Picture")) {
            const Rect rect = picture->transform().WorldRect();
            EXPECT_TRUE(Inside(whole, rect)) << "the background is " << Describe(rect);
        }
        if (GameObject* bottom = Find("Canvas/Background/Bottom")) {
            const Rect rect = bottom->transform().WorldRect();
            EXPECT_TRUE(rect.xMin() <= SLACK && rect.xMax() >= whole.xMax() - SLACK &&
                        std::abs(rect.yMin()) <= SLACK)
                << "the bottom picture is " << Describe(rect);
        }

        std::vector<std::pair<GameObject*, Rect>> reachable;
        for (engine::Button* button : Reachable()) {
            GameObject* object = button->gameObject();
            const Rect rect = object->transform().WorldRect();
            if (rect.width <= 0 || rect.height <= 0)
                continue;
            // What the masks above leave of it. A list may show an entry cut at its edge; the
            // layout's frame and a row of pages never cut a button.
            Rect seen = rect;
            bool mayCut = true;
            for (GameObject* above = object; above != nullptr; above = above->parent()) {
                auto* mask = above->GetComponent<engine::RectMask2D>();
                if (mask == nullptr || !mask->isActiveAndEnabled())
                    continue;
                const Rect clip = above->transform().WorldRect();
                if (!Inside(seen, clip) && !InAList(above))
                    mayCut = false;
                seen = Intersection(seen, clip);
            }
            // Scrolled out of view.
            if (seen.width <= 0 || seen.height <= 0)
                continue;
            EXPECT_TRUE(mayCut) << object->name << " at " << Describe(rect) << " is cut to "
                                << Describe(seen);
            EXPECT_TRUE(Inside(seen, whole)) << object->name << " at " << Describe(seen);
            // An ad covers the whole screen, its close button in the screen's corner.
            if (!Showing("Ads/Overlay")) {
                EXPECT_TRUE(Inside(seen, layout)) << object->name << " at " << Describe(seen);
            }
            reachable.emplace_back(object, seen);
        }
        EXPECT_FALSE(reachable.empty());
        if (GameObject* board = Find("Play/BoardCard"); board != nullptr && BoardInPlay()) {
            const Rect rect = board->transform().WorldRect();
            EXPECT_TRUE(Inside(rect, whole) && Inside(rect, layout))
                << "the board is at " << Describe(rect);
            reachable.emplace_back(board, rect);
        }
        for (size_t i = 0; i < reachable.size(); ++i) {
            for (size_t j = i + 1; j < reachable.size(); ++j) {
                GameObject* a = reachable[i].first;
                GameObject* b = reachable[j].first;
                if (a->IsChildOf(b) || b->IsChildOf(a))
                    continue;
                EXPECT_FALSE(Overlap(reachable[i].second, reachable[j].second))
                    << a->name << " at " << Describe(reachable[i].second) << " overlaps " << b->name
                    << " at " << Describe(reachable[j].second);
            }
        }
    }

    // A mask of a scrolled list, rather than of a row of pages.
    static bool InAList(GameObject* mask) {
        for (GameObject* o : {mask, mask->parent()}) {
            if (o == nullptr)
                continue;
            auto* scroll = o->GetComponent<engine::ScrollRect>();
            if (scroll != nullptr && dynamic_cast<engine::PagedScrollView*>(scroll) == nullptr)
                return true;
        }
        return false;
    }

    // Whether a finger at the board's centre reaches the board, as it does unless a popup's
    // dimming lies over it (the tutorial is played on the board under its panel).
    bool BoardInPlay() const {
        GameObject* board = Find("Play/Board");
        if (board == nullptr)
            return false;
        GameObject* hit =
            host->engine().eventSystem().RaycastTop(board->transform().WorldRect().center());
        return hit != nullptr && (hit == board || hit->IsChildOf(board));
    }

    // The buttons a finger can reach.
    std::vector<engine::Button*> Reachable() const {
        std::vector<engine::Button*> buttons;
        if (GameObject* layer = screen_check::ReachableLayer(host->engine()))
            layer->GetComponentsInChildren(buttons);
        return buttons;
    }

    void Open(const std::string& button, const std::string& place) {
        Tap(button);
        Settle();
        EveryShape(place);
    }
};

TEST_F(ResizeTest, TheMenuItsSelectionScreensAndTheirPopups) {
    EveryShape("the lobby");
    BackKey();
    Settle();
    ASSERT_TRUE(Showing("Exit"));
    EveryShape("the exit popup");
    BackKey();
    Settle();
    Open("MenuButtons/OptionButton", "the options");
    Open("Option/Panel/KeysButton", "the keys");
    BackKey();
    BackKey();
    Settle();

    NonogramMgr* catalogue = NonogramMgr::Instance();
    catalogue->SetCompleteStage(catalogue->firstFloorStageInfo.stageInfosUniqueKeys[0]);
    Open("Main/NormalLogicHallButton", "the normal hall");
    Open("NormalLogicHall/1HallButton", "a floor's stages");
    Open(StagePath(0, 0), "the map view");
    BackKey();
    Settle();
    Open("MenuButtons/BackgroundButton", "the backgrounds");
    BackKey();
    BackKey();
    Settle();
    BackKey();
    Settle();

    Open("Main/MasterPieceHallButton", "the masterpiece hall");
    Open("MasterpieceLogicHall/LookAllButton", "every masterpiece");
    BackKey();
    Settle();
    Open("MasterpieceLogicHall/Big1HallButton", "a floor's masterpieces");
    Open("BigStageSelect/MapsButton", "the masterpiece list");
}

TEST_F(ResizeTest, ThePlayScreenItsPopupsAndTheCompletion) {
    const std::string stage = NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys[0];
    Nonogram::NonogramSetting::LifeMode = true;
    PlayStage(stage);
    Settle();
    ASSERT_TRUE(BoardInPlay());
    EveryShape("the board");
    Open("Play/PauseButton", "the pause");
    Tap("Pause/Panel/CloseButton");
    Settle();
    Open("Play/OptionButton", "the options");
    BackKey();
    Settle();
    const auto cells = Solution();
    for (int y = 0; y < 5 && !Showing("Fail"); ++y) {
        for (int x = 0; x < 5 && !Showing("Fail"); ++x) {
            if (!cells[y][x])
                Drag({x, y}, {x, y});
        }
    }
    Settle();
    ASSERT_TRUE(Showing("Fail"));
    EveryShape("the lost puzzle");

    Nonogram::NonogramSetting::LifeMode = false;
    PlayStage(stage);
    SolveByDrags();
    Seconds(0.5);
    EveryShape("the reveal");
    // The completion's interstitial comes at 1.7 s, and can be closed once it allows.
    Seconds(1.5);
    ASSERT_TRUE(engine::Ads::Showing().has_value());
    Seconds(engine::Ads::timing().interstitialSeconds + 0.1);
    EveryShape("the interstitial");
    Tap("Ads/Overlay/Frame/Close");
    Settle();
    ASSERT_TRUE(Showing("Complete/MenuButton"));
    EveryShape("the completion");

    PlayTutorial();
    Settle();
    ASSERT_TRUE(Showing("HowTo"));
    ASSERT_TRUE(BoardInPlay());
    EveryShape("the tutorial");
}

}  // namespace

}  // namespace Quillfen::Palomir::play_test
