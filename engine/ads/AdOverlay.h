// The full-screen overlay of one interstitial or rewarded video: a dark backdrop that takes every
// pointer hit, the house ad's card, a countdown on real time and a close button. An interstitial's
// close button appears when its countdown is over; a rewarded video's is there from the start, and
// closing it earns the reward only once the countdown is over. AdsView owns the overlay; the ad
// service opens it and hears when it closes.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ads/Ads.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Text;
struct HouseAd;

class AdOverlay : public Behaviour {
public:
    // Shows `ad` with a countdown of `seconds` of real time from now.
    void Open(Ads::Format format, const HouseAd& ad, double seconds);
    bool IsOpen() const;
    Ads::Format format() const { return shownFormat; }
    // Real seconds of countdown left; 0 once it is over.
    double SecondsLeft() const;
    // An interstitial only once its countdown is over; a rewarded video at any time.
    bool CanClose() const;
    // What the close button does: when the overlay may be closed, hides it and tells the service.
    void Close();

    Button& closeButton() const { return *close; }
    Text& countdownLabel() const { return *countdown; }

protected:
    void Awake() override;
    void Update() override { Refresh(); }
    void LateUpdate() override;

private:
    void Refresh();

    Ads::Format shownFormat = Ads::Format::Interstitial;
    double endsAt = 0;
    int shownWhole = -1;  // the whole seconds the countdown label shows
    GameObject* frame = nullptr;
    Image* card = nullptr;
    Text* headline = nullptr;
    Text* body = nullptr;
    Text* brand = nullptr;
    Text* countdown = nullptr;
    Button* close = nullptr;
};

}  // namespace engine
