/*
 * Checks a component that derives a sprite renderer's sorting order from its position, so that
 * pictures higher up the axis get lower orders and are drawn behind. The tests place a picture of
 * known size, attach a sorter and step the engine at 60 frames a second. They look at the formula
 * first, then at how often it is applied again, and last at the mode that sorts once.
 */
#include "framework/views/LayerSorter.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using engine::GameObject;
using Origin = LayerSorter::SortingOrigin;
using Axis = LayerSorter::SortingAxis;

class LayerSorterTest : public testing::Test {
protected:
    // A 1 x 1 unit picture centred on (x, y).
    engine::SpriteRenderer* Picture(float x, float y) {
        GameObject* o = GameObject::Create("picture");
        o->transform().anchoredPosition = {x, y};
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Create(engine::Texture::Create(100, 100));
        return r;
    }
    LayerSorter* Sorter(engine::SpriteRenderer* r, Origin origin, Axis axis, int offset = 0) {
        // The settings are filled in after the component is added but before a frame runs, so the
        // first sort already uses them.
        auto* s = r->gameObject()->AddComponent<LayerSorter>();
        s->_sortingSelector = origin;
        s->_sortingAxis = axis;
        s->_offset = offset;
        return s;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0 / 60, nullptr);
    }
    engine::Engine engine;
};

TEST_F(LayerSorterTest, OrdersByThePointOnTheAxisTimesMinusFive) {
    struct Case {
        const char* name;
        Origin origin;
        Axis axis;
        int offset;
        int order;
    };
    // The picture is centred on (2.5, 1.8): edges at x 2 and 3, y 1.3 and 2.3.
    const Case cases[] = {
        {"bottom", Origin::Bottom, Axis::Y, 0, -6},  // -6.5 truncates toward zero
        {"top", Origin::Top, Axis::Y, 0, -11},          {"pivot", Origin::Pivot, Axis::Y, 0, -9},
        {"pivot on x", Origin::Pivot, Axis::X, 0, -12}, {"left", Origin::Left, Axis::X, 0, -10},
        {"right", Origin::Right, Axis::X, 0, -15},      {"left on y", Origin::Left, Axis::Y, 0, -9},
        {"offset", Origin::Bottom, Axis::Y, 20, 14},
    };
    // The top edge gives 2.3 * -5 = -11.5 and so -11, and the pivot on x gives -12.5 and so -12.
    // An origin that does not belong to the axis, such as left on y, falls back to the pivot: 1.8
    // * -5 = -9. The offset is added after truncation, -6 + 20 = 14; truncating the sum of 13.5
    // would give 13.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SpriteRenderer* r = Picture(2.5f, 1.8f);
        Sorter(r, c.origin, c.axis, c.offset);
        Frames(1);
        EXPECT_EQ(c.order, r->sortingOrder);
    }
}

TEST_F(LayerSorterTest, FollowsAMovingPictureAtItsUpdateFrequency) {
    engine::SpriteRenderer* r = Picture(0, 1);
    Sorter(r, Origin::Pivot, Axis::Y);
    Frames(1);
    EXPECT_EQ(-5, r->sortingOrder);
    r->transform().anchoredPosition.y = 2;
    Frames(3);  // well within 0.1 s of the last sort
    EXPECT_EQ(-5, r->sortingOrder);
    // Eight frames since the first sort make about 0.13 s, past the 0.1 s interval, so the new
    // position is picked up.
    Frames(5);
    EXPECT_EQ(-10, r->sortingOrder);
}

TEST_F(LayerSorterTest, RunOnlyOnceSortsWhenStartedAndThenStops) {
    engine::SpriteRenderer* r = Picture(0, 1);
    LayerSorter* s = Sorter(r, Origin::Pivot, Axis::Y);
    s->_runOnlyOnce = true;
    Frames(1);
    EXPECT_EQ(-5, r->sortingOrder);
    // The sorter switches itself off after the first sort, which is what keeps the later move from
    // being noticed.
    EXPECT_FALSE(s->enabled());
    r->transform().anchoredPosition.y = 2;
    Frames(30);
    EXPECT_EQ(-5, r->sortingOrder);
}

}  // namespace
