/*
 * Fills the halls at set-up, then serves the current selection, the pictures and the record of
 * solved stages. The catalogue text passes through CatalogueReader into the floor members and the
 * controller's floors, while the masterpieces' picture paths go into a map of their own, keyed by
 * uniqueKey. Choosing a masterpiece or a floor looks up those paths and loads the sprites into the
 * stage infos. Completion is held twice, as a list for the saved order and as a set for quick
 * lookup, and both change together.
 */
#include "game/catalogue/NonogramMgr.h"

#include <algorithm>

#include "engine/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "game/catalogue/CatalogueFormat.h"
#include "game/catalogue/CatalogueReader.h"
#include "nlohmann/json.hpp"

namespace Quillfen::Palomir {

namespace {

using Nonogram::BigStageInfo;
using Nonogram::StageInfo;
using Json = nlohmann::json;

void CatalogueWarning(const std::string& message) {
    engine::Log::Warning("NonogramMgr: catalogue: " + message);
}

}  // namespace

// The order matters: LoadCatalogue finds or adds the controller and fills its floors, and
// LoadBigStages then uses that pointer unchecked to build the grids from them.
void NonogramMgr::Init() {
    LoadCatalogue();
    LoadNormalStages();
    LoadBigStages();
    LoadCompleteData();
}

void NonogramMgr::LoadCatalogue() {
    bigNonogramController = gameObject()->GetComponent<BigNonogramController>();
    if (!bigNonogramController)
        bigNonogramController = gameObject()->AddComponent<BigNonogramController>();

    std::optional<std::string> text = engine::AssetStore::LoadText(CatalogueFormat::ASSET);
    if (!text)
        CatalogueWarning("no catalogue asset; the halls are empty");
    // Without an asset the reader gets an empty object and still returns four empty normal floors
    // and four empty masterpiece floors, so the code below needs no special case.
    CatalogueReader::Reading reading = CatalogueReader::Read(text ? *text : "{}");
    for (const std::string& warning : reading.warnings)
        CatalogueWarning(warning);
    CatalogueData& catalogue = reading.catalogue;

    // Maps floor numbers to the four named members. Indexing normalFloors up to the same count is
    // sound because the reader fills in missing floors.
    FloorStageInfo* floors[CatalogueFormat::NORMAL_FLOOR_COUNT] = {
        &firstFloorStageInfo, &secondFloorStageInfo, &thirdFloorStageInfo, &fourthFloorStageInfo};
    for (int i = 0; i < CatalogueFormat::NORMAL_FLOOR_COUNT; ++i) {
        CatalogueData::NormalFloor& floor = catalogue.normalFloors[static_cast<size_t>(i)];
        floors[i]->key = std::move(floor.key);
        floors[i]->stageInfosUniqueKeys = std::move(floor.stageInfosUniqueKeys);
    }

    std::vector<BigStageFloor>& bigFloors = bigNonogramController->bigStageFloors;
    // Destroys the old floors, so a BigStageFloor or BigStageInfo pointer taken from them earlier
    // must not be used afterwards.
    bigFloors.clear();
    bigStagePictures.clear();
    for (const auto& masterpieces : catalogue.masterpieceFloors) {
        BigStageFloor& floor = bigFloors.emplace_back();
        for (const CatalogueData::Masterpiece& m : masterpieces) {
            BigStageInfo& info = floor.bigStageInfos.emplace_back();
            info.uniqueKey = m.uniqueKey;
            info.xCount = m.xCount;
            info.yCount = m.yCount;
            // The enum's value is the tile's side in cells, and the reader has let through only
            // the values in CatalogueFormat::SIZES. LoadBigStagePictures casts it back to a
            // number.
            info.sizeType = static_cast<StageInfo::SizeType>(m.sizeType);
            // Only the paths are noted here; no sprite is loaded until a selection asks for it.
            // emplace would keep the first of two equal keys, but the reader has already removed
            // repeats.
            bigStagePictures.emplace(m.uniqueKey, BigStagePictures{m.colorSprite, m.mapSprite});
        }
    }

    howToTexturePath = std::move(catalogue.howToTexture);
    howToTexture = nullptr;
    // Cleared with the cached texture, so that the next request loads from the new path.
    howToTried = false;
}

void NonogramMgr::LoadNormalStages() {
    normalNonogramController = std::make_unique<NormalNonogramController>();
}

void NonogramMgr::LoadBigStages() {
    bigNonogramController->SetUp();
}

void NonogramMgr::LoadCompleteData() {
    const std::optional<std::string> text = completeFile.Load();
    if (!text)
        return;
    const Json record = engine::Json::Parse(*text);
    // One element that is not a string rejects the whole record: ["10_abc", 5] completes nothing,
    // not even the first stage.
    const bool valid =
        record.is_array() &&
        std::all_of(record.begin(), record.end(), [](const Json& key) { return key.is_string(); });
    if (!valid) {
        completeFile.Damaged("it is not a JSON array of stage keys");
        return;
    }
    // Goes through SetCompleteStage so that the list and the set are filled together and a key
    // repeated in the file is kept once, at its first place.
    for (const Json& key : record)
        SetCompleteStage(key.get<std::string>());
}

bool NonogramMgr::IsCompleteStage(const std::string& uniqueKey) const {
    return completeIndex.count(uniqueKey) != 0;
}

bool NonogramMgr::IsCompleteBigStage(const BigStageInfo& bigStageInfo) const {
    for (const auto& row : bigStageInfo.stageInfos) {
        for (const StageInfo& tile : row) {
            if (!IsCompleteStage(tile.uniqueKey))
                return false;
        }
    }
    return true;
}

void NonogramMgr::SetCompleteStage(const std::string& uniqueKey) {
    // insert reports true only for a new key, so solving a stage again neither repeats it in the
    // list nor moves it.
    if (completeIndex.insert(uniqueKey).second)
        completeData.push_back(uniqueKey);
}

void NonogramMgr::SaveCompleteData() {
    if (completeData.empty())
        return;
    const Json record = completeData;
    completeFile.Save(record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void NonogramMgr::SetActiveStageInfo(StageInfo stageInfo) {
    activeStageInfo = std::move(stageInfo);
}

void NonogramMgr::SetFloorStageInfo(const FloorStageInfo* floorStageInfo) {
    // Only the pointer is kept, so the floor must outlive the selection.
    activeFloorStageInfo = floorStageInfo;
}

void NonogramMgr::SetActiveBigStageInfo(BigStageInfo* bigStageInfo) {
    // Points into the caller's object, not a copy, so the sprites loaded below appear in that same
    // object. It must stay in place while selected; adding to or clearing the vector that holds it
    // can leave the pointer dangling.
    activeBigStageInfo = bigStageInfo;
    if (bigStageInfo)
        LoadBigStagePictures(*bigStageInfo);
}

void NonogramMgr::SetActiveBigStageFloor(BigStageFloor* bigStageFloor) {
    activeBigStageFloor = bigStageFloor;
    if (!bigStageFloor)
        return;
    for (BigStageInfo& info : bigStageFloor->bigStageInfos)
        LoadBigStagePictures(info);
}

void NonogramMgr::LoadBigStagePictures(BigStageInfo& bigStageInfo) {
    auto it = bigStagePictures.find(bigStageInfo.uniqueKey);
    if (it == bigStagePictures.end() || it->second.tried)
        return;
    // Set before loading, so a picture that is missing is not looked for again at each selection.
    // The mark belongs to the key, not to the info object.
    it->second.tried = true;
    if (!bigStageInfo.colorSprite)
        bigStageInfo.colorSprite = engine::AssetStore::LoadSprite(it->second.colorPath);
    if (!bigStageInfo.mapSprite)
        bigStageInfo.mapSprite = engine::AssetStore::LoadSprite(it->second.mapPath);
    int size = static_cast<int>(bigStageInfo.sizeType);
    // The picture needs one pixel for each cell: 3 by 2 tiles of size 10 call for 30 x 20. A
    // mismatch is only logged, and the sprite stays in the info.
    for (const auto& sprite : {bigStageInfo.colorSprite, bigStageInfo.mapSprite}) {
        if (sprite && (sprite->GetTexture()->Width() != bigStageInfo.xCount * size ||
                       sprite->GetTexture()->Height() != bigStageInfo.yCount * size)) {
            CatalogueWarning("a picture of masterpiece \"" + bigStageInfo.uniqueKey + "\" is " +
                             std::to_string(sprite->GetTexture()->Width()) + " x " +
                             std::to_string(sprite->GetTexture()->Height()) + ", not " +
                             std::to_string(bigStageInfo.xCount * size) + " x " +
                             std::to_string(bigStageInfo.yCount * size));
        }
    }
}

std::vector<engine::Color> NonogramMgr::GetNormalLogicColor(const StageInfo& stageInfo) {
    // Must come first: the sprite and its texture are dereferenced below without a null check.
    if (!normalNonogramController->IsStageAvailable(stageInfo.uniqueKey))
        return {};
    auto sprite = normalNonogramController->GetSprite(stageInfo.uniqueKey, false);
    const engine::Texture& texture = *sprite->GetTexture();
    // A 10 x 10 stage thus gets its 100 colours or none, not a list laid out for another width.
    if (texture.Width() != stageInfo.width || texture.Height() != stageInfo.height) {
        CatalogueWarning(
            "the black picture of " + stageInfo.uniqueKey + " is " +
            std::to_string(texture.Width()) + " x " + std::to_string(texture.Height()) + ", not " +
            std::to_string(stageInfo.width) + " x " + std::to_string(stageInfo.height));
        return {};
    }
    return texture.GetPixels();
}

std::shared_ptr<engine::Texture> NonogramMgr::HowToTexture() {
    if (!howToTried && !howToTexturePath.empty())
        howToTexture = engine::AssetStore::LoadTexture(howToTexturePath);
    // Set even when the load failed or there was no path, so later calls return the same result,
    // null included, without asking the asset store again.
    howToTried = true;
    return howToTexture;
}

std::vector<engine::Color> NonogramMgr::GetHowToColor() {
    auto texture = HowToTexture();
    if (!texture)
        return {};
    if (texture->Width() != CatalogueFormat::HOW_TO_SIZE ||
        texture->Height() != CatalogueFormat::HOW_TO_SIZE) {
        CatalogueWarning("the tutorial picture is " + std::to_string(texture->Width()) + " x " +
                         std::to_string(texture->Height()) + ", not 5 x 5");
        return {};
    }
    return texture->GetPixels();
}

}  // namespace Quillfen::Palomir
