/*
 * Drives a strip of two pictures through engine frames of fixed length and compares their
 * positions exactly, then checks the fill a progress bar gives its gauge. The fixture places the
 * two children at uneven positions, so any lining up has to come from the component. Add attaches
 * that component only when a test asks for it, which lets a test switch the holder off first.
 */
#include "framework/views/ScrollingImage.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/views/ProgressBar.h"

namespace {

using engine::GameObject;

class ScrollingImageTest : public testing::Test {
protected:
    ScrollingImageTest() {
        holder = GameObject::Create("scroller");
        first = GameObject::Create("first", holder);
        second = GameObject::Create("second", holder);
        first->transform().sizeDelta = {100, 50};
        first->transform().anchoredPosition = {33, 44};
        second->transform().anchoredPosition = {-5, 12};
    }
    Quillfen::ScrollingImage* Add() {
        auto* s = holder->AddComponent<Quillfen::ScrollingImage>();
        s->transfromsToScroll = {first, second};
        return s;
    }
    // Quarter seconds add up exactly, so positions can be compared as they are.
    void Seconds(double s) {
        // The cast cuts off fractions, so pass multiples of a quarter: 9.75 seconds run 39 frames,
        // 0.25 runs one.
        for (int i = 0; i < static_cast<int>(s * 4); ++i)
            engine.Frame(0.25, nullptr);
    }
    float X(GameObject* o) const { return o->transform().anchoredPosition.x; }

    engine::Engine engine;
    GameObject* holder;
    GameObject* first;
    GameObject* second;
};

TEST_F(ScrollingImageTest, PlayLinesThePicturesUpSideBySide) {
    // Width counts the scale: 100 units at scale 2 give 200, which is where the second picture
    // must start.
    first->transform().localScale = {2, 1, 1};
    auto* s = Add();
    s->Play();
    EXPECT_TRUE(s->isPlaying);
    EXPECT_EQ(200, s->width);
    EXPECT_EQ(engine::Vector2(0, 0), first->transform().anchoredPosition);
    EXPECT_EQ(engine::Vector2(200, 12), second->transform().anchoredPosition);
}

TEST_F(ScrollingImageTest, APictureThatLeavesOnTheLeftComesBackOnTheRight) {
    auto* s = Add();
    s->Play();
    Seconds(9.75);
    // The strip moves 10 units a second: 0 - 97.5 for the first picture, 100 - 97.5 for the
    // second.
    EXPECT_EQ(-97.5f, X(first));
    EXPECT_EQ(2.5f, X(second));
    Seconds(0.25);
    EXPECT_EQ(100, X(first));  // reached -100 and wrapped
    EXPECT_EQ(0, X(second));
    // Both keep the second picture's height.
    EXPECT_EQ(12, first->transform().anchoredPosition.y);
}

TEST_F(ScrollingImageTest, NothingMovesUntilItPlays) {
    Add();
    Seconds(1);
    EXPECT_EQ(33, X(first));
}

TEST_F(ScrollingImageTest, PlayOnCreateStartsWhenTheObjectComesToLife) {
    holder->SetActive(false);
    // The flag is set while the holder is inactive, so it is in place before the activation that
    // has to act on it.
    Add()->playOnCreate = true;
    holder->SetActive(true);
    // No frame has run yet: the move from 33 to 0 must happen within SetActive.
    EXPECT_EQ(0, X(first));
    Seconds(1);
    EXPECT_EQ(-10, X(first));
}

TEST(ProgressBarTest, SetsTheFillOfItsGauge) {
    engine::Engine e;
    GameObject* o = GameObject::Create("bar");
    auto* gauge = o->AddComponent<engine::Image>();
    gauge->type = engine::Image::Type::Filled;
    auto* bar = o->AddComponent<Quillfen::ProgressBar>();
    bar->frontGauge = gauge;
    bar->SetProgress(0.25f);
    EXPECT_EQ(0.25f, gauge->fillAmount);
    bar->SetProgress(0);
    EXPECT_EQ(0, gauge->fillAmount);
}

}  // namespace
