/*
 * Supplies the ad service with the game's own ads. Install reads the asset, Parse keeps the
 * entries that are complete, and the resulting object is handed over to be asked for ads and
 * button texts. An entry holds only an id, a picture key and two colours; words and picture are
 * looked up on each request, so they follow the current language and catalogue.
 */
#include "game/app/HouseAds.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/AssetStore.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ads/Ads.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/localization/TextTemplate.h"
#include "game/catalogue/BigNonogramController.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/catalogue/NormalNonogramController.h"
#include "game/selection/StagePicture.h"

namespace Quillfen::Palomir {

namespace {

using nlohmann::json;

std::string Text(const std::string& key) {
    return Localization::LocalizationMgr::Instance()->GetString(key);
}

// [r, g, b] with channels 0 to 255.
bool ReadColor(const json& value, engine::Color& color) {
    if (!value.is_array() || value.size() != 3)
        return false;
    // Gathered here first, so `color` stays untouched when a later channel fails. Each is scaled
    // to 0..1: 255 gives 1 and 51 gives 0.2.
    float channels[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number_integer() || value[i].get<int64_t>() < 0 ||
            value[i].get<int64_t>() > 255)
            return false;
        channels[i] = static_cast<float>(value[i].get<int64_t>()) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], 1};
    return true;
}

// A masterpiece's illustration or a normal stage's colour picture, texels kept square.
std::shared_ptr<engine::Sprite> PictureOf(const std::string& uniqueKey) {
    // Masterpieces are searched first, so a key found there never reaches the normal stages. The
    // loops hold references because the pictures are loaded into the catalogue's own record, and
    // that must happen before colorSprite is read.
    NonogramMgr& catalogue = *NonogramMgr::Instance();
    if (catalogue.bigNonogramController != nullptr) {
        for (BigStageFloor& floor : catalogue.bigNonogramController->bigStageFloors) {
            for (Nonogram::BigStageInfo& masterpiece : floor.bigStageInfos) {
                if (masterpiece.uniqueKey != uniqueKey)
                    continue;
                catalogue.LoadBigStagePictures(masterpiece);
                return StagePicture::ShowPixels(masterpiece.colorSprite);
            }
        }
    }
    if (catalogue.normalNonogramController == nullptr ||
        !catalogue.normalNonogramController->IsStageAvailable(uniqueKey))
        return nullptr;
    return StagePicture::ShowPixels(catalogue.normalNonogramController->GetSprite(uniqueKey, true));
}

}  // namespace

std::vector<HouseAds::Entry> HouseAds::Parse(std::string_view text) {
    std::vector<Entry> entries;
    const json list = engine::Json::Parse(text);
    if (!list.is_array()) {
        engine::Log::Warning("HouseAds: the house ads are not a JSON array; none are shown");
        return entries;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const json& item = list[i];
        // A fresh entry each round, so a panel colour read before a bad ink colour is dropped
        // along with it.
        Entry entry;
        // The order matters: each contains() guards the [] after it, because reading a missing key
        // of a const JSON object is undefined.
        const bool whole = item.is_object() && item.contains("id") && item["id"].is_string() &&
                           item.contains("picture") && item["picture"].is_string() &&
                           item.contains("panel") && ReadColor(item["panel"], entry.panel) &&
                           item.contains("ink") && ReadColor(item["ink"], entry.ink);
        if (!whole) {
            // The number counts from 0 in the asset's list, not among the kept entries: if item 1
            // of three is left out, item 2 becomes Ad(1).
            engine::Log::Warning("HouseAds: house ad " + std::to_string(i) +
                                 " is not whole; it is left out");
            continue;
        }
        entry.id = item["id"];
        entry.picture = item["picture"];
        entries.push_back(std::move(entry));
    }
    return entries;
}

void HouseAds::Install() {
    const std::optional<std::string> text = engine::AssetStore::LoadText(ASSET);
    if (!text)
        engine::Log::Warning("HouseAds: no house ads in the assets; the ads show no words");
    // A missing asset still installs an object, with an empty list, so the service can go on
    // asking for the tag and button texts.
    engine::Ads::SetHouseAds(
        std::make_shared<HouseAds>(text ? Parse(*text) : std::vector<Entry>{}));
}

int HouseAds::Version() const {
    // The language's enum value, so the number changes whenever the texts given out here switch
    // language.
    return static_cast<int>(Localization::LocalizationMgr::Instance()->CurrentLanguage());
}

engine::HouseAd HouseAds::Ad(size_t index) const {
    // An index past the kept entries throws std::out_of_range.
    const Entry& entry = entries.at(index);
    engine::HouseAd ad;
    // The id is the middle of the text key: "x" reads "ad.x.headline" and "ad.x.body", so each new
    // id in the asset needs both texts.
    ad.headline = Text("ad." + entry.id + ".headline");
    ad.body = Text("ad." + entry.id + ".body");
    ad.picture = PictureOf(entry.picture);
    ad.panel = entry.panel;
    ad.ink = entry.ink;
    return ad;
}

std::string HouseAds::Tag() const {
    return Text("ad.tag");
}

std::string HouseAds::Brand() const {
    return Text("menu.title");
}

std::string HouseAds::Close() const {
    return Text("ad.close");
}

std::string HouseAds::CloseIn(int seconds) const {
    // The seconds go in as the template's only argument, which leaves their place in the sentence
    // to each language's text.
    return Localization::TextTemplate::Fill(Text("ad.closeIn"), {std::to_string(seconds)});
}

std::string HouseAds::RewardIn(int seconds) const {
    return Localization::TextTemplate::Fill(Text("ad.rewardIn"), {std::to_string(seconds)});
}

std::string HouseAds::RewardEarned() const {
    return Text("ad.rewardEarned");
}

}  // namespace Quillfen::Palomir
