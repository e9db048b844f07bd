/*
 * Shows one house ad over the whole screen and reports its end to the ad service. Awake builds the
 * object tree once; Open then fills it with an ad and sets a deadline on the real-time clock.
 * Refresh derives the countdown text and the close button from that deadline, and Close hides the
 * tree before calling Ads::Closed. Whether the object is active is the open state itself, so no
 * separate flag has to be kept in step.
 */
#include "engine/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ads/AdsView.h"
#include "engine/ads/HouseAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr Color BACKDROP{0.04f, 0.04f, 0.06f, 0.94f};
constexpr Color CLOSE_COLOR{1, 1, 1, 0.92f};
constexpr float MARGIN = 24;

struct Placement {
    Vector2 anchorMin, anchorMax, pivot, position, size;
};

// Sizes follow the anchors: where they coincide, the size is absolute, and where they span the
// parent, it is added to the parent's. The headline's -60 on the 480-wide card therefore gives
// 420.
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
    // Labels let hits through, so a tap on the word "Close" lands on the button's image behind it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

void AdOverlay::Awake() {
    // The backdrop covers the screen and takes every hit, so the game below gets no input.
    gameObject()->AddComponent<Image>()->color = BACKDROP;

    frame = GameObject::Create("Frame", gameObject());
    frame->transform().SetStretch();

    GameObject* cardObject =
        Place("Card", frame, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {480, 620}});
    card = cardObject->AddComponent<Image>();
    headline = AddLabel(
        Place("Headline", cardObject, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-60, 150}}), 42, true);
    headline->bestFit = true;
    headline->minFontSize = 24;
    headline->maxFontSize = 42;
    body = AddLabel(
        Place("Body", cardObject, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -30}, {-80, 220}}), 28,
        false);
    brand = AddLabel(Place("Brand", cardObject, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, 44}}),
                     30, true);
    brand->text = "Palomir";

    countdown =
        AddLabel(Place("Countdown", frame, {{0, 1}, {0, 1}, {0, 1}, {MARGIN, -MARGIN}, {320, 64}}),
                 28, false);
    countdown->alignment = TextAlignment::MiddleLeft;
    countdown->color = Color::White();

    GameObject* closeObject =
        Place("Close", frame, {{1, 1}, {1, 1}, {1, 1}, {-MARGIN, -MARGIN}, {140, 64}});
    closeObject->AddComponent<Image>()->color = CLOSE_COLOR;
    close = closeObject->AddComponent<Button>();
    // Capturing this is possible because the button sits below this component's own object.
    close->onClick.Add([this] { Close(); });
    GameObject* closeLabel = GameObject::Create("Label", closeObject);
    closeLabel->transform().SetStretch();
    AddLabel(closeLabel, 28, true)->text = "Close";
}

void AdOverlay::Open(Ads::Format format, const HouseAd& ad, double seconds) {
    shownFormat = format;
    // An absolute deadline rather than a running remainder, so the time scale has no effect on it.
    // Negative durations count as 0.
    endsAt = Engine::Current().clock.realtime + std::max(0.0, seconds);
    card->color = ad.panel;
    headline->text = std::string(ad.headline);
    headline->color = ad.ink;
    body->text = std::string(ad.body);
    body->color = ad.ink;
    brand->color = Color(ad.ink.r, ad.ink.g, ad.ink.b, 0.8f);
    // The seconds left are at least 0, so -1 matches no countdown value and Refresh rewrites the
    // label even if the previous ad stopped at the same number.
    shownWhole = -1;
    gameObject()->SetActive(true);
    // Sets the label and the close button at once, so the previous ad's state is not left until
    // the next Update.
    Refresh();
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
    // For an interstitial this is true whenever CanClose let it through; for a rewarded video it
    // decides whether the reward is earned.
    const bool watched = SecondsLeft() <= 0;
    // Hidden before the service is told, so a listener that asks Ads::Showing() no longer finds
    // this overlay.
    gameObject()->SetActive(false);
    Ads::Closed(shownFormat, watched);
}

void AdOverlay::Refresh() {
    const double left = SecondsLeft();
    const bool rewarded = shownFormat == Ads::Format::Rewarded;
    close->gameObject()->SetActive(rewarded || left <= 0);
    // The label changes once a second; rebuilding it every frame would allocate for nothing.
    const int whole = static_cast<int>(std::ceil(left));
    // Asks for a frame when the rounded-up number next drops: with 4.3 s left the label shows 5,
    // and the request is for 0.3 s. It stands before the early return so that it is repeated while
    // the label is unchanged.
    if (left > 0)
        Engine::Current().RequestFrameIn(left - (whole - 1));
    if (whole == shownWhole)
        return;
    shownWhole = whole;
    if (whole > 0)
        countdown->text = (rewarded ? "Reward in " : "Close in ") + std::to_string(whole);
    else
        countdown->text = rewarded ? "Reward earned" : "";
}

void AdOverlay::LateUpdate() {
    // The frame keeps the countdown and the close button clear of notches and rounded corners.
    const Engine& engine = Engine::Current();
    const Vector2Int screen = engine.screenSize;
    const float unit = AdsView::UnitFor(screen);
    const Rect safe = engine.safeArea();
    // The safe area is in screen pixels; dividing by the unit gives canvas units, which the
    // frame's layout uses.
    const float left = safe.xMin() / unit;
    const float bottom = safe.yMin() / unit;
    const float right = (screen.x - safe.xMax()) / unit;
    const float top = (screen.y - safe.yMax()) / unit;
    RectTransform& rt = frame->transform();
    // Shrinking takes the same amount off both sides of a centred frame, and the shift then evens
    // it out. Insets of 40 left and 0 right make it 40 narrower and move it 20 to the right.
    rt.sizeDelta = {-(left + right), -(bottom + top)};
    rt.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

}  // namespace engine
