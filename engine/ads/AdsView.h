// Draws the house ads of the ad service (Ads): the banner strip at the bottom of the safe area, as
// wide as the portrait layout (the ad tag, the headline and, at the right, the ad's picture), and
// the full-screen overlay, on a root canvas of its own in the
// persistent scene. It keeps itself above every other root except a toast, so ads cover the game
// and notices stay readable. Both the banner and the overlay take the pointer hits that fall on
// them, so nothing below reacts. Sizes are reference units of the 576 x 1024 portrait screen,
// scaled by the smaller ratio.
#pragma once

#include <cstddef>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class AdOverlay;
class GameObject;
class Image;
class Text;

class AdsView : public Behaviour {
public:
    static constexpr float BANNER_HEIGHT = 90;

    // The running engine's view, made on a persistent root object "Ads" if there is none.
    static AdsView* Install();
    // The running engine's view, or nullptr.
    static AdsView* Installed();
    // Screen pixels per reference unit.
    static float UnitFor(Vector2Int screen);

    GameObject* banner() const { return bannerObject; }
    AdOverlay& overlay() const { return *overlayView; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void BuildBanner();
    void ShowBannerAd(size_t index);
    void KeepOnTop();

    GameObject* bannerObject = nullptr;
    Image* bannerPanel = nullptr;
    Image* bannerTag = nullptr;
    Text* bannerTagLabel = nullptr;
    Text* bannerHeadline = nullptr;
    Image* bannerPicture = nullptr;
    AdOverlay* overlayView = nullptr;
    size_t bannerAdShown = static_cast<size_t>(-1);
    int bannerVersion = -1;  // of the house ads' words on the banner
};

}  // namespace engine
