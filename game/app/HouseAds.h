// The game's own ads, as it gives them to the ad service: for each ad of the compiled content
// ("houseAds.json", written by palomir-content from content/ads.json) its headline and copy from
// the string table ("ad.<id>.headline", "ad.<id>.body") in the current language, a picture of one
// of the game's stages or masterpieces, and its panel and ink colours; and the banner's and the
// overlay's own words. A missing or damaged asset, and an ad that is not whole, is logged as a
// warning and leaves fewer ads, or none; pictures load when an ad is first shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ads/IHouseAds.h"

namespace Quillfen::Palomir {

class HouseAds : public engine::IHouseAds {
public:
    // The compiled list: a JSON array of {"id", "picture", "panel": [r, g, b], "ink": [r, g, b]}
    // with channels 0 to 255 and a stage's or a masterpiece's uniqueKey for the picture.
    static constexpr const char* ASSET = "houseAds";

    struct Entry {
        std::string id;
        std::string picture;
        engine::Color panel;
        engine::Color ink;
    };

    // The whole entries of the compiled list, in order; warns about the rest. Never throws.
    static std::vector<Entry> Parse(std::string_view json);
    // Reads the asset and gives the ads to the running engine's ad service.
    static void Install();

    explicit HouseAds(std::vector<Entry> entries) : entries(std::move(entries)) {}

    // Moves on with the language.
    int Version() const override;
    size_t Count() const override { return entries.size(); }
    engine::HouseAd Ad(size_t index) const override;
    std::string Tag() const override;
    std::string Brand() const override;
    std::string Close() const override;
    std::string CloseIn(int seconds) const override;
    std::string RewardIn(int seconds) const override;
    std::string RewardEarned() const override;

private:
    std::vector<Entry> entries;
};

}  // namespace Quillfen::Palomir
