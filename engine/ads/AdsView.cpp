/*
 * Builds the ad canvas once and then keeps it in step with the ad service by polling. Install
 * creates the root object, and Awake builds a hidden banner and a hidden overlay beneath it. Each
 * Update lets the service pay a waiting reward; each LateUpdate rescales the canvas, refills the
 * banner if its ad or wording changed, shows or hides it, and restores the drawing order. The
 * service never pushes banner changes here, so what it reports takes effect at the next
 * LateUpdate.
 */
#include "engine/ads/AdsView.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/Ads.h"
#include "engine/ads/IHouseAds.h"
#include "engine/device/ToastView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr float REFERENCE_WIDTH = 576;
constexpr float REFERENCE_HEIGHT = 1024;
constexpr float TAG_MARGIN = 16;
constexpr Vector2 TAG_SIZE{52, 30};
// 90 - 16 = 74 units, which leaves 8 above and below the picture in the strip.
constexpr float PICTURE_SIDE = AdsView::BANNER_HEIGHT - TAG_MARGIN;
// The headline keeps clear of the tag on the left and the picture on the right.
constexpr float HEADLINE_INSET = 2 * TAG_MARGIN + std::max(TAG_SIZE.x, PICTURE_SIDE);
constexpr Color TAG_COLOR{1, 1, 1, 1};

}  // namespace

// Safe to call repeatedly, as an existing view is returned. The object must be made persistent,
// because Installed searches only the persistent scene and would otherwise miss it, and the next
// call would build a second view. The canvas is added first so that Awake finds it.
AdsView* AdsView::Install() {
    if (AdsView* view = Installed())
        return view;
    GameObject* object = GameObject::Create("Ads");
    GameObject::DontDestroyOnLoad(object);
    object->AddComponent<Canvas>();
    return object->AddComponent<AdsView>();
}

AdsView* AdsView::Installed() {
    Scene& persistent = Engine::Current().PersistentScene();
    for (size_t i = 0; i < persistent.rootCount(); ++i) {
        GameObject* root = persistent.GetRoot(i);
        // A view on its way out does not count, so Install builds a fresh one instead of returning
        // it.
        if (root->IsDestroying())
            continue;
        if (auto* view = root->GetComponent<AdsView>())
            return view;
    }
    return nullptr;
}

// The smaller ratio makes the whole reference layout fit. On 1080 x 2400 the ratios are 1.875 and
// about 2.34, so the unit is 1.875. A screen without a size gives 1, which also keeps LateUpdate
// from dividing by zero.
float AdsView::UnitFor(Vector2Int screen) {
    if (screen.x <= 0 || screen.y <= 0)
        return 1;
    return std::min(screen.x / REFERENCE_WIDTH, screen.y / REFERENCE_HEIGHT);
}

void AdsView::Awake() {
    if (auto* canvas = gameObject()->GetComponent<Canvas>())
        canvas->SetScaleFactor(UnitFor(Engine::Current().screenSize));
    BuildBanner();
    GameObject* overlayObject = GameObject::Create("Overlay", gameObject());
    overlayObject->transform().SetStretch();
    // overlay() dereferences this pointer without a check, so it may be used only once Awake has
    // run.
    overlayView = overlayObject->AddComponent<AdOverlay>();
    overlayObject->SetActive(false);
}

void AdsView::BuildBanner() {
    bannerObject = GameObject::Create("Banner", gameObject());
    // As wide as the portrait layout, at the centre of a wider screen.
    RectTransform& strip = bannerObject->transform();
    // Anchored and pivoted at the bottom centre, so the height LateUpdate sets is the gap between
    // the screen's bottom edge and the strip.
    strip.anchorMin = strip.anchorMax = strip.pivot = {0.5f, 0};
    strip.sizeDelta = {REFERENCE_WIDTH, BANNER_HEIGHT};
    // Taps on the banner stop here rather than reaching the game below.
    bannerPanel = bannerObject->AddComponent<Image>();

    GameObject* tag = GameObject::Create("Tag", bannerObject);
    RectTransform& tagRect = tag->transform();
    tagRect.anchorMin = tagRect.anchorMax = tagRect.pivot = {0, 0.5f};
    tagRect.anchoredPosition = {TAG_MARGIN, 0};
    tagRect.sizeDelta = TAG_SIZE;
    bannerTag = tag->AddComponent<Image>();
    bannerTag->color = TAG_COLOR;
    // The tag, its label, the picture and the headline all decline hits, leaving the panel behind
    // them as the strip's one target.
    bannerTag->raycastTarget = false;
    GameObject* tagLabel = GameObject::Create("Label", tag);
    tagLabel->transform().SetStretch();
    bannerTagLabel = tagLabel->AddComponent<Text>();
    bannerTagLabel->fontSize = 20;
    bannerTagLabel->bold = true;
    bannerTagLabel->wrap = false;
    bannerTagLabel->bestFit = true;
    bannerTagLabel->minFontSize = 12;
    bannerTagLabel->maxFontSize = 20;
    bannerTagLabel->raycastTarget = false;

    // At the strip's right end.
    GameObject* picture = GameObject::Create("Picture", bannerObject);
    RectTransform& pictureRect = picture->transform();
    pictureRect.anchorMin = pictureRect.anchorMax = pictureRect.pivot = {1, 0.5f};
    pictureRect.anchoredPosition = {-TAG_MARGIN, 0};
    pictureRect.sizeDelta = {PICTURE_SIDE, PICTURE_SIDE};
    bannerPicture = picture->AddComponent<Image>();
    bannerPicture->preserveAspect = true;
    bannerPicture->raycastTarget = false;

    GameObject* headline = GameObject::Create("Headline", bannerObject);
    RectTransform& headlineRect = headline->transform();
    // On a stretched rectangle sizeDelta is added to the parent's size. The inset is 2 * 16 + 74 =
    // 106, so the headline gets 576 - 212 = 364 units of width and 90 - 16 = 74 of height.
    headlineRect.SetStretch();
    // Inset on both sides alike, so the headline stays centred on the strip.
    headlineRect.sizeDelta = {-2 * HEADLINE_INSET, -16};
    bannerHeadline = headline->AddComponent<Text>();
    bannerHeadline->bold = true;
    bannerHeadline->wrap = false;
    bannerHeadline->bestFit = true;
    bannerHeadline->minFontSize = 16;
    bannerHeadline->maxFontSize = 30;
    bannerHeadline->raycastTarget = false;

    bannerObject->SetActive(false);
}

void AdsView::ShowBannerAd(size_t index) {
    const IHouseAds* ads = Ads::HouseAds();
    // The running index wraps round the list: index 5 with 4 ads shows ad 1. With no ads the
    // default HouseAd gives a plain grey panel without words, and the modulo by zero is never
    // reached.
    const HouseAd ad =
        ads != nullptr && ads->Count() > 0 ? ads->Ad(index % ads->Count()) : HouseAd{};
    bannerPanel->color = ad.panel;
    bannerTagLabel->text = ads != nullptr ? ads->Tag() : std::string();
    // The tag itself is white, so its label borrows the panel's colour to stand out on it.
    bannerTagLabel->color = ad.panel;
    bannerHeadline->text = ad.headline;
    bannerHeadline->color = ad.ink;
    bannerPicture->sprite = ad.picture;
    bannerPicture->gameObject()->SetActive(ad.picture != nullptr);
    // The index and version are remembered together, as LateUpdate compares both to decide whether
    // the strip must be filled again.
    bannerAdShown = index;
    bannerVersion = ads != nullptr ? ads->Version() : 0;
}

void AdsView::Update() {
    // Runs whether or not an overlay is open, since an owed reward has none.
    Ads::PayOwedReward();
}

void AdsView::LateUpdate() {
    const Engine& engine = Engine::Current();
    const float unit = UnitFor(engine.screenSize);
    if (auto* canvas = gameObject()->GetComponent<Canvas>())
        canvas->SetScaleFactor(unit);

    const bool visible = Ads::IsBannerVisible();
    const IHouseAds* ads = Ads::HouseAds();
    // The starting values, the largest size_t and -1, differ from a first index of 0, so the first
    // visible banner is filled. A hidden banner is left stale and caught up here, before it is
    // activated below.
    if (visible && (Ads::BannerAd() != bannerAdShown ||
                    bannerVersion != (ads != nullptr ? ads->Version() : 0)))
        ShowBannerAd(Ads::BannerAd());
    if (bannerObject->activeSelf() != visible)
        bannerObject->SetActive(visible);
    // The safe area is in pixels and positions are in reference units: a 60 pixel inset at unit
    // 1.875 becomes 32 units, which the canvas scales back to 60 pixels.
    bannerObject->transform().anchoredPosition = {0, engine.safeArea().yMin() / unit};
    KeepOnTop();
}

// Later siblings draw on top, and other roots may have been added since the last frame, so the
// order is restored each time. Roots Ads, Toast, Game become Toast, Game, Ads and then Game, Ads,
// Toast.
void AdsView::KeepOnTop() {
    GameObject* object = gameObject();
    // Sibling order counts against other roots only while this object is a root itself.
    if (object->parent() != nullptr)
        return;
    object->SetAsLastSibling();
    // A toast stays readable over an ad.
    Scene& persistent = Engine::Current().PersistentScene();
    for (size_t i = 0; i < persistent.rootCount(); ++i) {
        GameObject* root = persistent.GetRoot(i);
        if (root != object && root->GetComponent<ToastView>() != nullptr) {
            root->SetAsLastSibling();
            // Moving a root reorders the list being walked, so the loop ends here.
            return;
        }
    }
}

}  // namespace engine
