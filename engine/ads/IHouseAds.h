// What the house ads say and show, as the game gives them to the ad service (Ads::SetHouseAds):
// its ads in the player's language, and the few words of the banner and the overlay. The views
// read them again whenever Version moves on, so a change of language reaches an ad on screen.
#pragma once

#include <cstddef>
#include <string>

#include "engine/ads/HouseAd.h"

namespace engine {

class IHouseAds {
public:
    virtual ~IHouseAds() = default;

    // Moves on whenever anything below would read differently.
    virtual int Version() const = 0;
    // The ads are shown in turn; with none, the panels show no ad.
    virtual size_t Count() const = 0;
    // 0 <= index < Count().
    virtual HouseAd Ad(size_t index) const = 0;

    // The mark on the banner that says it is an ad.
    virtual std::string Tag() const = 0;
    // Under the copy on the overlay's card: who the ad is from.
    virtual std::string Brand() const = 0;
    // The overlay's close button.
    virtual std::string Close() const = 0;
    // The countdowns, `seconds` whole seconds from their end.
    virtual std::string CloseIn(int seconds) const = 0;
    virtual std::string RewardIn(int seconds) const = 0;
    // A rewarded video's countdown once it is over.
    virtual std::string RewardEarned() const = 0;
};

}  // namespace engine
