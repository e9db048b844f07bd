#include "game/catalogue/NonogramMgr.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/AssetStore.h"
#include "engine/DataFolder.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SaveFailures.h"
#include "nlohmann/json.hpp"

namespace Quillfen::Palomir {

namespace {

using Nonogram::BigStageInfo;
using Nonogram::StageInfo;
using Json = nlohmann::json;

constexpr int NORMAL_FLOOR_COUNT = 4;
// The main menu opens masterpiece floors 0 to 3.
constexpr int MIN_MASTERPIECE_FLOORS = 4;
constexpr int MAX_TILES_A_SIDE = 40;
constexpr int HOW_TO_SIZE = 5;
// Every uniqueKey of a large catalogue fits in a small fraction of this.
constexpr std::uintmax_t MAX_COMPLETE_FILE_SIZE = 4u << 20;

void CatalogueWarning(const std::string& message) {
    engine::Log::Warning("NonogramMgr: catalogue: " + message);
}

FloorStageInfo ReadFloor(const Json& floor, int i) {
    FloorStageInfo out;
    std::string where = "normal floor " + std::to_string(i);
    if (!floor.is_object()) {
        CatalogueWarning(where + " is not an object; the floor is empty");
        return out;
    }
    if (auto key = floor.find("key"); key != floor.end() && key->is_string()) {
        out.key = key->get<std::string>();
    } else {
        CatalogueWarning(where + " has no key");
    }
    auto stages = floor.find("stageInfosUniqueKeys");
    if (stages == floor.end() || !stages->is_array()) {
        CatalogueWarning(where + " has no stageInfosUniqueKeys; the floor is empty");
        return out;
    }
    for (const Json& stage : *stages) {
        // A key without "_" names no picture and no size; it is left out rather than played.
        if (!stage.is_string() || stage.get<std::string>().find('_') == std::string::npos) {
            CatalogueWarning(where + " lists " + stage.dump() +
                             ", which is not a normal uniqueKey; left out");
            continue;
        }
        out.stageInfosUniqueKeys.push_back(stage.get<std::string>());
    }
    return out;
}

bool IsSize(int64_t size) {
    return size == 5 || size == 10 || size == 15 || size == 20;
}

int64_t ReadInt(const Json& entry, const char* name) {
    auto it = entry.find(name);
    return it != entry.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

std::string ReadString(const Json& entry, const char* name) {
    auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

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

    Json catalogue;
    if (auto text = engine::AssetStore::LoadText(CATALOGUE_ASSET)) {
        catalogue = engine::Json::Parse(*text);
        if (catalogue.is_discarded() || !catalogue.is_object()) {
            CatalogueWarning("the asset is not a JSON object; the halls are empty");
            catalogue = Json::object();
        }
    } else {
        CatalogueWarning("no catalogue asset; the halls are empty");
        catalogue = Json::object();
    }

    FloorStageInfo* floors[NORMAL_FLOOR_COUNT] = {&firstFloorStageInfo, &secondFloorStageInfo,
                                                  &thirdFloorStageInfo, &fourthFloorStageInfo};
    const Json normal = catalogue.value("normalFloors", Json::array());
    if (!normal.is_array() || normal.size() != NORMAL_FLOOR_COUNT)
        CatalogueWarning("normalFloors should hold exactly 4 floors");
    for (int i = 0; i < NORMAL_FLOOR_COUNT; ++i) {
        *floors[i] = normal.is_array() && i < static_cast<int>(normal.size())
                         ? ReadFloor(normal[i], i)
                         : FloorStageInfo();
    }

    std::vector<BigStageFloor>& bigFloors = bigNonogramController->bigStageFloors;
    bigFloors.clear();
    bigStagePictures.clear();
    const Json masterpieces = catalogue.value("masterpieceFloors", Json::array());
    if (!masterpieces.is_array())
        CatalogueWarning("masterpieceFloors is not an array");
    for (size_t f = 0; masterpieces.is_array() && f < masterpieces.size(); ++f) {
        BigStageFloor& floor = bigFloors.emplace_back();
        const Json& source = masterpieces[f];
        const Json* infos = nullptr;
        if (source.is_object() && source.contains("bigStageInfos") &&
            source["bigStageInfos"].is_array()) {
            infos = &source["bigStageInfos"];
        } else {
            CatalogueWarning("masterpiece floor " + std::to_string(f) +
                             " has no bigStageInfos; the floor is empty");
            continue;
        }
        for (const Json& entry : *infos) {
            BigStageInfo info;
            info.uniqueKey = entry.is_object() ? ReadString(entry, "uniqueKey") : "";
            int64_t xCount = entry.is_object() ? ReadInt(entry, "xCount") : 0;
            int64_t yCount = entry.is_object() ? ReadInt(entry, "yCount") : 0;
            int64_t size = entry.is_object() ? ReadInt(entry, "sizeType") : 0;
            BigStagePictures pictures;
            if (entry.is_object()) {
                pictures.colorPath = ReadString(entry, "colorSprite");
                pictures.mapPath = ReadString(entry, "mapSprite");
            }
            // Tile keys are read back by splitting at "_", so a masterpiece key holding one
            // would put its tiles in the wrong places.
            if (info.uniqueKey.empty() || info.uniqueKey.find('_') != std::string::npos ||
                xCount < 1 || xCount > MAX_TILES_A_SIDE || yCount < 1 ||
                yCount > MAX_TILES_A_SIDE || !IsSize(size) || pictures.colorPath.empty() ||
                pictures.mapPath.empty()) {
                CatalogueWarning("masterpiece " + entry.dump() + " on floor " + std::to_string(f) +
                                 " is not a valid masterpiece; left out");
                continue;
            }
            if (bigStagePictures.count(info.uniqueKey)) {
                CatalogueWarning("masterpiece \"" + info.uniqueKey +
                                 "\" is listed twice; the second is left out");
                continue;
            }
            info.xCount = static_cast<int>(xCount);
            info.yCount = static_cast<int>(yCount);
            info.sizeType = static_cast<StageInfo::SizeType>(size);
            bigStagePictures.emplace(info.uniqueKey, std::move(pictures));
            floor.bigStageInfos.push_back(std::move(info));
        }
    }
    if (static_cast<int>(bigFloors.size()) < MIN_MASTERPIECE_FLOORS) {
        CatalogueWarning("masterpieceFloors holds " + std::to_string(bigFloors.size()) +
                         " floors; empty ones are added up to 4");
        bigFloors.resize(MIN_MASTERPIECE_FLOORS);
    }

    howToTexturePath = catalogue.value("howToTexture", Json()).is_string()
                           ? catalogue["howToTexture"].get<std::string>()
                           : std::string();
    if (howToTexturePath.empty())
        CatalogueWarning("no howToTexture; the tutorial has no picture");
    howToTexture = nullptr;
    howToTried = false;
}

void NonogramMgr::LoadNormalStages() {
    normalNonogramController = std::make_unique<NormalNonogramController>();
}

void NonogramMgr::LoadBigStages() {
    bigNonogramController->SetUp();
}

void NonogramMgr::LoadCompleteData() {
    std::filesystem::path path;
    try {
        path = engine::DataFolder::Path() / COMPLETE_FILE_NAME;
    } catch (const std::exception& e) {
        engine::SaveFailures::Report(COMPLETE_FILE_NAME, e);
        return;
    }
    if (!engine::Files::Exists(path))
        return;
    std::string why = "it is not a JSON array of stage keys";
    auto text = engine::Files::ReadAllText(path, MAX_COMPLETE_FILE_SIZE, &why);
    Json record = text ? engine::Json::Parse(*text) : Json();
    bool valid = record.is_array() && std::all_of(record.begin(), record.end(),
                                                  [](const Json& key) { return key.is_string(); });
    if (!valid) {
        engine::Log::Warning("NonogramMgr: " + path.string() + " cannot be used (" + why +
                             "); starting with no completed stages, and the file is kept aside "
                             "at the next save");
        completeFileDamaged = true;
        return;
    }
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
    if (completeIndex.insert(uniqueKey).second)
        completeData.push_back(uniqueKey);
}

void NonogramMgr::SaveCompleteData() {
    if (completeData.empty())
        return;
    try {
        std::filesystem::path path = engine::DataFolder::Path() / COMPLETE_FILE_NAME;
        // Replacing a record that could not be read would lose it for good; it goes aside
        // first, and if that fails the write waits for the next save.
        if (completeFileDamaged && engine::Files::Exists(path)) {
            auto aside = engine::Files::KeepAside(path);
            // Told once already, when it was read.
            engine::Log::Info("NonogramMgr: the damaged " + path.string() + " is kept as " +
                              aside.string());
        }
        completeFileDamaged = false;
        Json record = completeData;
        engine::Files::WriteAllTextAtomic(
            path, record.dump(-1, ' ', false, Json::error_handler_t::replace));
        engine::SaveFailures::Succeeded(path);
    } catch (const std::exception& e) {
        engine::SaveFailures::Report(COMPLETE_FILE_NAME, e);
    }
}

void NonogramMgr::SetActiveStageInfo(StageInfo stageInfo) {
    activeStageInfo = std::move(stageInfo);
}

void NonogramMgr::SetFloorStageInfo(const FloorStageInfo* floorStageInfo) {
    activeFloorStageInfo = floorStageInfo;
}

void NonogramMgr::SetActiveBigStageInfo(BigStageInfo* bigStageInfo) {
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
    it->second.tried = true;
    if (!bigStageInfo.colorSprite)
        bigStageInfo.colorSprite = engine::AssetStore::LoadSprite(it->second.colorPath);
    if (!bigStageInfo.mapSprite)
        bigStageInfo.mapSprite = engine::AssetStore::LoadSprite(it->second.mapPath);
    int size = static_cast<int>(bigStageInfo.sizeType);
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
    auto sprite = normalNonogramController->GetSprite(stageInfo.uniqueKey, false);
    if (!sprite)
        return {};
    const engine::Texture& texture = *sprite->GetTexture();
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
    howToTried = true;
    return howToTexture;
}

std::vector<engine::Color> NonogramMgr::GetHowToColor() {
    auto texture = HowToTexture();
    if (!texture)
        return {};
    if (texture->Width() != HOW_TO_SIZE || texture->Height() != HOW_TO_SIZE) {
        CatalogueWarning("the tutorial picture is " + std::to_string(texture->Width()) + " x " +
                         std::to_string(texture->Height()) + ", not 5 x 5");
        return {};
    }
    return texture->GetPixels();
}

}  // namespace Quillfen::Palomir
