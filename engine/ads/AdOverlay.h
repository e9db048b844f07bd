// The full-screen overlay of one interstitial or rewarded video: a dark backdrop that takes every
// pointer hit, the house ad's card (its picture, headline, copy and who it is from), a countdown
// on real time and a close button. An interstitial's close button appears when its countdown is
// over; a rewarded video's is there from the start, and closing it earns the reward only once the
// countdown is over. The words come from the game's house ads (Ads::HouseAds) and follow them
// while the overlay is up. AdsView owns the overlay; the ad service opens it and hears when it
// closes.
#pragma once

#include <cstddef>

#include "engine/Behaviour.h"
#include "engine/ads/Ads.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Text;

class AdOverlay : public Behaviour {
public:
    // Shows the house ad `adIndex` (taken in turn, wrapping around) with a countdown of `seconds`
    // of real time from now.
    void Open(Ads::Format format, size_t adIndex, double seconds);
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
    Image& picture() const { return *cardPicture; }
    Text& headline() const { return *cardHeadline; }
    Text& body() const { return *cardBody; }

protected:
    void Awake() override;
    void Update() override { Refresh(); }
    void LateUpdate() override;

private:
    void Refresh();
    void ShowAd();

    Ads::Format shownFormat = Ads::Format::Interstitial;
    size_t adIndex = 0;
    double endsAt = 0;
    int shownWhole = -1;    // the whole seconds the countdown label shows
    int shownVersion = -1;  // of the house ads' words on screen
    GameObject* frame = nullptr;
    Image* card = nullptr;
    Image* cardPicture = nullptr;
    Text* cardHeadline = nullptr;
    Text* cardBody = nullptr;
    Text* brand = nullptr;
    Text* countdown = nullptr;
    Text* closeLabel = nullptr;
    Button* close = nullptr;
};

}  // namespace engine
