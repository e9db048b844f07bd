// The house ads over any compiled house-ads asset: the list the game reads, then every ad and
// word the ad service would ask for (the catalogue is empty, so no picture is found, which the
// ads must survive).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/AssetStore.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/ads/Ads.h"
#include "game/app/HouseAds.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/FuzzLog.h"

using namespace Quillfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::FuzzLog log;
    static Fuzz::FuzzFolder assets;
    static Fuzz::FuzzFolder dataFolder;
    engine::DataFolder::SetOverride(dataFolder.Path());
    engine::AssetStore::SetRoot(assets.Path());
    assets.Write(std::string(Palomir::HouseAds::ASSET) + ".json",
                 std::string_view(reinterpret_cast<const char*>(data), size));

    engine::Engine engine;
    Palomir::HouseAds::Install();
    const engine::IHouseAds* ads = engine::Ads::HouseAds();
    if (ads == nullptr)
        std::abort();
    for (size_t i = 0; i < ads->Count(); ++i) {
        const engine::HouseAd ad = ads->Ad(i);
        for (float channel : {ad.panel.r, ad.panel.g, ad.panel.b, ad.ink.r, ad.ink.g, ad.ink.b}) {
            if (!(channel >= 0 && channel <= 1))
                std::abort();
        }
    }
    ads->CloseIn(3);
    ads->RewardIn(3);
    return 0;
}
