/*
 * Checks that alpha can be changed without touching the other channels, and that a scroll list can
 * be moved so that a chosen entry sits in the middle of its viewport. The scrolling tests share a
 * fixture with known geometry and compare world positions after SnapTo has moved the content. They
 * cover the ordinary case, the limit at the start of the list, entries placed by a layout group
 * and a scroll rect without content.
 */
#include "framework/utilities/UIExtension.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::GameObject;

TEST(UIExtensionTest, AlphaChangesKeepTheColourItself) {
    engine::Engine e;
    auto* image = GameObject::Create("image")->AddComponent<engine::Image>();
    image->color = Color(0.1f, 0.2f, 0.3f, 1);
    UIExtension::SetAlpha(*image, 0.3f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 0.3f), image->color);

    Color c(0.4f, 0.5f, 0.6f, 0.7f);
    EXPECT_EQ(Color(0.4f, 0.5f, 0.6f, 0), UIExtension::NewAlpha(c, 0));
    // NewAlpha returns a changed colour and leaves its argument alone, whereas SetAlpha on the
    // next line writes into it.
    EXPECT_EQ(0.7f, c.a);
    UIExtension::SetAlpha(c, 0.25f);
    EXPECT_EQ(Color(0.4f, 0.5f, 0.6f, 0.25f), c);
}

// A horizontal list: a 200 x 100 viewport at (50, 300) over ten 100-unit entries in a row,
// the content hung from the viewport's left edge.
class SnapToTest : public uitest::UiFixture {
protected:
    SnapToTest() {
        GameObject* viewport = MakeImage("viewport", nullptr, {50, 300, 200, 100});
        content = MakeRect("content", viewport, {0, 0, 1000, 100});
        auto& t = content->transform();
        // With anchor and pivot on the left edge, anchoredPosition.x is the distance from the
        // viewport's left edge to the content's, so scrolling forward makes it negative.
        t.anchorMin = t.anchorMax = t.pivot = {0, 0.5f};
        // The 7 is there to be noticed: a SnapTo that also wrote the vertical axis would lose it.
        t.anchoredPosition = {0, 7};
        for (int i = 0; i < 10; ++i) {
            GameObject* entry = MakeRect("entry", content, {0, 0, 100, 100});
            auto& e = entry->transform();
            e.anchorMin = e.anchorMax = {0, 0.5f};
            e.pivot = {0.5f, 0.5f};
            e.anchoredPosition = {50.0f + 100 * i, 0};
            entries.push_back(entry);
        }
        scroll = viewport->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
    }
    float CentreX(GameObject* o) const { return o->transform().WorldRect().center().x; }

    GameObject* content;
    std::vector<GameObject*> entries;
    engine::ScrollRect* scroll;
};

TEST_F(SnapToTest, CentresTheChildInTheViewport) {
    // The order goes forward, further and back, so each snap starts from where the last one left
    // the content. Entry 3 is centred at 350 in the content and the viewport's middle is at 100,
    // so the content moves to 100 - 350 = -250; entry 5 gives -450 and entry 1 gives -50.
    for (int i : {3, 5, 1}) {
        SCOPED_TRACE(i);
        UIExtension::SnapTo(*scroll, entries[i]->transform());
        EXPECT_FLOAT_EQ(150, CentreX(entries[i]));
        EXPECT_EQ(7, content->transform().anchoredPosition.y);  // the fixed axis stays
    }
}

TEST_F(SnapToTest, StopsAtTheStartOfTheContent) {
    // Starting away from 0 proves that SnapTo moved the content. Centring entry 0 would need 100 -
    // 50 = +50, which would open a gap before the first entry, so the result is held at 0.
    content->transform().anchoredPosition.x = -300;
    UIExtension::SnapTo(*scroll, entries[0]->transform());
    EXPECT_EQ(0, content->transform().anchoredPosition.x);
}

TEST_F(SnapToTest, FindsTheChildWhereTheLayoutPutsIt) {
    // Placed by a layout pass only: SnapTo must lay out before it measures.
    entries[4]->transform().anchoredPosition.x = 0;
    content->AddComponent<engine::HorizontalLayoutGroup>();
    UIExtension::SnapTo(*scroll, entries[4]->transform());
    EXPECT_FLOAT_EQ(150, CentreX(entries[4]));
}

TEST_F(SnapToTest, DoesNothingWithoutContent) {
    // Only the scroll rect forgets the content; the fixture keeps its own pointer, through which
    // the position can still be read.
    scroll->content = nullptr;
    UIExtension::SnapTo(*scroll, entries[3]->transform());
    EXPECT_EQ(0, content->transform().anchoredPosition.x);
}

}  // namespace
