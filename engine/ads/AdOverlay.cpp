/*
 * Builds the overlay's objects once in Awake, then drives them from the house ads and the
 * real-time clock. Open records the format, the ad and the end time, and Refresh, run there and on
 * each Update, calls ShowAd when the words' version has changed and rewrites the countdown when
 * its whole second has. Close hides the overlay and reports to Ads whether the countdown was over.
 * LateUpdate fits the inner frame to the safe area.
 */
#include "engine/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ads/AdsView.h"
#include "engine/ads/IHouseAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr Color BACKDROP{0.04f, 0.04f, 0.06f, 0.94f};
constexpr Color CLOSE_COLOR{1, 1, 1, 0.92f};
constexpr float MARGIN = 24;

// Where anchorMin and anchorMax differ, size is added to the span between them, so a negative
// value is an inset: the headline spans the card's width of 480, and its -60 leaves 480 - 60 =
// 420.
struct Placement {
    Vector2 anchorMin, anchorMax, pivot, position, size;
};

GameObject* Place(const char* name, GameObject* parent, const Placement& p) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform& rt = object->transform();
    rt.anchorMin = p.anchorMin;
    rt.anchorMax = p.anchorMax;
    rt.pivot = p.pivot;
    rt.anchoredPosition = p.position;
    rt.sizeDelta = p.size;
    return object;
}

Text* AddLabel(GameObject* object, float fontSize, bool bold) {
    auto* label = object->AddComponent<Text>();
    label->fontSize = fontSize;
    label->bold = bold;
    // Labels let hits through, so a press on the close button's label still reaches the button
    // under it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

void AdOverlay::Awake() {
    // The backdrop covers the screen and takes every hit, so the game below gets no input.
    gameObject()->AddComponent<Image>()->color = BACKDROP;

    frame = GameObject::Create("Frame", gameObject());
    frame->transform().SetStretch();

    // Top to bottom on the card: the picture, the headline, the copy, and who it is from.
    GameObject* cardObject =
        Place("Card", frame, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {480, 660}});
    card = cardObject->AddComponent<Image>();
    cardPicture =
        Place("Picture", cardObject, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -36}, {260, 260}})
            ->AddComponent<Image>();
    cardPicture->preserveAspect = true;
    cardPicture->raycastTarget = false;
    cardHeadline =
        AddLabel(Place("Headline", cardObject, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -310}, {-60, 110}}),
                 40, true);
    cardHeadline->bestFit = true;
    cardHeadline->minFontSize = 24;
    cardHeadline->maxFontSize = 40;
    cardBody = AddLabel(Place("Body", cardObject, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 92}, {-80, 140}}),
                        26, false);
    cardBody->bestFit = true;
    cardBody->minFontSize = 18;
    cardBody->maxFontSize = 26;
    brand = AddLabel(Place("Brand", cardObject, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-60, 44}}),
                     28, true);

    countdown =
        AddLabel(Place("Countdown", frame, {{0, 1}, {0, 1}, {0, 1}, {MARGIN, -MARGIN}, {320, 64}}),
                 28, false);
    countdown->alignment = TextAlignment::MiddleLeft;
    countdown->color = Color::White();

    GameObject* closeObject =
        Place("Close", frame, {{1, 1}, {1, 1}, {1, 1}, {-MARGIN, -MARGIN}, {140, 64}});
    closeObject->AddComponent<Image>()->color = CLOSE_COLOR;
    close = closeObject->AddComponent<Button>();
    close->onClick.Add([this] { Close(); });
    GameObject* closeLabelObject = GameObject::Create("Label", closeObject);
    closeLabelObject->transform().SetStretch();
    closeLabel = AddLabel(closeLabelObject, 28, true);
    closeLabel->bestFit = true;
    closeLabel->wrap = false;
    closeLabel->minFontSize = 16;
    closeLabel->maxFontSize = 28;
}

void AdOverlay::Open(Ads::Format format, size_t index, double seconds) {
    shownFormat = format;
    adIndex = index;
    // An end time rather than a running count, so SecondsLeft needs no update per frame. A
    // negative duration counts as 0 and is over at once.
    endsAt = Engine::Current().clock.realtime + std::max(0.0, seconds);
    // Makes Refresh call ShowAd even when the words' version is the same as last time, as the ad
    // index may have changed. Refresh writes to the objects Awake made, so Awake must have run by
    // then.
    shownVersion = -1;
    gameObject()->SetActive(true);
    Refresh();
}

void AdOverlay::ShowAd() {
    const IHouseAds* ads = Ads::HouseAds();
    // The index wraps: with 3 ads, index 7 shows ad 7 % 3 = 1. The count is checked first, as a
    // remainder by zero is undefined; with no ads a default HouseAd fills the card.
    const HouseAd ad =
        ads != nullptr && ads->Count() > 0 ? ads->Ad(adIndex % ads->Count()) : HouseAd{};
    card->color = ad.panel;
    cardPicture->sprite = ad.picture;
    cardPicture->gameObject()->SetActive(ad.picture != nullptr);
    cardHeadline->text = ad.headline;
    cardHeadline->color = ad.ink;
    cardBody->text = ad.body;
    cardBody->color = ad.ink;
    brand->text = ads != nullptr ? ads->Brand() : std::string();
    brand->color = Color(ad.ink.r, ad.ink.g, ad.ink.b, 0.8f);
    closeLabel->text = ads != nullptr ? ads->Close() : std::string();
    shownVersion = ads != nullptr ? ads->Version() : 0;
    // The whole seconds left are at least 0, so -1 matches none of them and Refresh writes the
    // countdown again in the new words.
    shownWhole = -1;
}

bool AdOverlay::IsOpen() const {
    return gameObject()->activeSelf();
}

double AdOverlay::SecondsLeft() const {
    return std::max(0.0, endsAt - Engine::Current().clock.realtime);
}

bool AdOverlay::CanClose() const {
    return IsOpen() && (shownFormat == Ads::Format::Rewarded || SecondsLeft() <= 0);
}

void AdOverlay::Close() {
    if (!CanClose())
        return;
    // A rewarded video closed with 12 seconds left gets here with watched false; an interstitial
    // gets past CanClose only when its time is up.
    const bool watched = SecondsLeft() <= 0;
    // Hidden before the service hears of it, so that IsOpen is already false during the call and
    // an Open made from there is not undone afterwards.
    gameObject()->SetActive(false);
    Ads::Closed(shownFormat, watched);
}

void AdOverlay::Refresh() {
    const IHouseAds* ads = Ads::HouseAds();
    if (shownVersion != (ads != nullptr ? ads->Version() : 0))
        ShowAd();
    const double left = SecondsLeft();
    const bool rewarded = shownFormat == Ads::Format::Rewarded;
    // The same condition as in CanClose, so the button shows just when pressing it would work.
    close->gameObject()->SetActive(rewarded || left <= 0);
    // The label changes once a second; rebuilding it every frame would allocate for nothing.
    const int whole = static_cast<int>(std::ceil(left));
    // Asks for a frame when the label is next due to change: with 4.3 seconds left the label shows
    // 5, and 4.3 - (5 - 1) = 0.3 seconds later it turns to 4. This stands before the early return,
    // so frames that leave the label alone ask too.
    if (left > 0)
        Engine::Current().RequestFrameIn(left - (whole - 1));
    if (whole == shownWhole)
        return;
    shownWhole = whole;
    if (ads == nullptr)
        countdown->text.clear();
    else if (whole > 0)
        countdown->text = rewarded ? ads->RewardIn(whole) : ads->CloseIn(whole);
    else
        countdown->text = rewarded ? ads->RewardEarned() : "";
}

void AdOverlay::LateUpdate() {
    // The frame keeps the countdown and the close button clear of notches and rounded corners.
    const Engine& engine = Engine::Current();
    const Vector2Int screen = engine.screenSize;
    const float unit = AdsView::UnitFor(screen);
    const Rect safe = engine.safeArea();
    const float left = safe.xMin() / unit;
    const float bottom = safe.yMin() / unit;
    const float right = (screen.x - safe.xMax()) / unit;
    const float top = (screen.y - safe.yMax()) / unit;
    RectTransform& rt = frame->transform();
    // The frame shrinks by both insets and its centre shifts by half their difference. With 40
    // units on the left and 0 on the right, the width drops by 40 and the centre moves right by
    // 20, so the left edge comes in by 40 and the right edge stays. The backdrop is on the
    // overlay's own object, so it still reaches the screen's edges.
    rt.sizeDelta = {-(left + right), -(bottom + top)};
    rt.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

}  // namespace engine
