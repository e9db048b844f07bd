// The catalogue of puzzles and the record of the ones solved, once for the whole run (a
// persistent scene singleton). Set-up reads the halls from the asset "catalogue" and the
// completed uniqueKeys from complete.json in the data folder. Pictures are loaded when first
// asked for and kept for the run. The menus write the selection (the Active* values and the two
// flags) before loading "Play"; it keeps its values across scene loads until overwritten.
//
// Broken data is never fatal: a damaged catalogue entry is left out and a damaged
// complete.json gives an empty record, each with a logged warning; the damaged file is kept
// aside before the next save replaces it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"
#include "engine/StoreFile.h"
#include "engine/Texture.h"
#include "framework/singletons/MonoSingleton.h"
#include "game/catalogue/BigNonogramController.h"
#include "game/catalogue/BigStageFloor.h"
#include "game/catalogue/FloorStageInfo.h"
#include "game/catalogue/NormalNonogramController.h"
#include "nonogram/BigStageInfo.h"
#include "nonogram/StageInfo.h"

namespace Quillfen::Palomir {

class NonogramMgr : public MonoSingleton<NonogramMgr> {
public:
    static constexpr const char* COMPLETE_FILE_NAME = "complete.json";

    // Reads the catalogue, then LoadNormalStages, LoadBigStages and the completion record.
    void Init() override;

    bool IsCompleteStage(const std::string& uniqueKey) const;
    // Every tile complete, rows from the top; a masterpiece without tiles is complete.
    bool IsCompleteBigStage(const Nonogram::BigStageInfo& bigStageInfo) const;
    // Adds the key if it is absent; memory only until SaveCompleteData.
    void SetCompleteStage(const std::string& uniqueKey);
    // Writes the record as a compact JSON array, keys read from the file first, then keys in the
    // order they were completed. An empty record writes nothing. A failed write is logged and
    // leaves the old file.
    void SaveCompleteData();
    // The record in that order.
    const std::vector<std::string>& CompleteData() const { return completeData; }

    void SetActiveStageInfo(Nonogram::StageInfo stageInfo);
    void SetFloorStageInfo(const FloorStageInfo* floorStageInfo);
    // Also loads the pictures of the masterpiece.
    void SetActiveBigStageInfo(Nonogram::BigStageInfo* bigStageInfo);
    // Also loads the pictures of the floor's masterpieces, which its selection screen shows.
    void SetActiveBigStageFloor(BigStageFloor* bigStageFloor);

    // Null until a menu sets them.
    const Nonogram::StageInfo* ActiveStageInfo() const {
        return activeStageInfo ? &*activeStageInfo : nullptr;
    }
    const FloorStageInfo* ActiveFloorStageInfo() const { return activeFloorStageInfo; }
    BigStageFloor* ActiveBigStageFloor() const { return activeBigStageFloor; }
    Nonogram::BigStageInfo* ActiveBigStageInfo() const { return activeBigStageInfo; }

    // Every pixel of the stage's black picture, bottom row first; empty when the stage is
    // unavailable (NormalNonogramController::IsStageAvailable), or, with a warning, when the
    // picture is not width x height.
    std::vector<engine::Color> GetNormalLogicColor(const Nonogram::StageInfo& stageInfo);
    // Every pixel of the tutorial picture, bottom row first; empty (with a warning) when it is
    // missing or not 5 x 5.
    std::vector<engine::Color> GetHowToColor();
    // The tutorial's 5 x 5 solution picture, loaded on first use; null when missing.
    std::shared_ptr<engine::Texture> HowToTexture();
    // Fills colorSprite and mapSprite from the asset store if that has not been tried yet.
    void LoadBigStagePictures(Nonogram::BigStageInfo& bigStageInfo);

    // A new NormalNonogramController with empty caches.
    void LoadNormalStages();
    // Runs SetUp of bigNonogramController again.
    void LoadBigStages();

    FloorStageInfo firstFloorStageInfo;
    FloorStageInfo secondFloorStageInfo;
    FloorStageInfo thirdFloorStageInfo;
    FloorStageInfo fourthFloorStageInfo;
    std::unique_ptr<NormalNonogramController> normalNonogramController;
    // On the same object; made by Init.
    BigNonogramController* bigNonogramController = nullptr;
    bool playHowTo = false;
    bool playBigMap = false;

private:
    struct BigStagePictures {
        std::string colorPath;
        std::string mapPath;
        bool tried = false;
    };

    void LoadCatalogue();
    void LoadCompleteData();

    std::string howToTexturePath;
    std::shared_ptr<engine::Texture> howToTexture;
    bool howToTried = false;
    // Masterpiece uniqueKey -> where its pictures are.
    std::map<std::string, BigStagePictures> bigStagePictures;

    const FloorStageInfo* activeFloorStageInfo = nullptr;
    BigStageFloor* activeBigStageFloor = nullptr;
    Nonogram::BigStageInfo* activeBigStageInfo = nullptr;
    std::optional<Nonogram::StageInfo> activeStageInfo;

    std::vector<std::string> completeData;
    std::unordered_set<std::string> completeIndex;
    // Every uniqueKey of a large catalogue fits in a small fraction of the limit.
    engine::StoreFile completeFile{COMPLETE_FILE_NAME, 4u << 20, "no completed stages"};
};

}  // namespace Quillfen::Palomir
