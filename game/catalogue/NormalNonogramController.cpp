/*
 * Loads the pictures of normal stages and decides from them which stages can be offered.
 * IsStageAvailable splits the uniqueKey, rebuilds it through StageInfo and then fetches both
 * pictures through GetSprite, so a stage that passes already has its pictures cached for later
 * callers. The answers sit in the controller's public maps, and no method here erases an entry.
 */
#include "game/catalogue/NormalNonogramController.h"

#include <vector>

#include "engine/AssetStore.h"
#include "engine/Log.h"
#include "game/catalogue/CatalogueFormat.h"
#include "nonogram/StageInfo.h"

namespace Quillfen::Palomir {

std::shared_ptr<engine::Sprite> NormalNonogramController::GetSprite(const std::string& uniqueKey,
                                                                    bool color) {
    auto& cache = color ? stageColorSprites : stageBlackSprites;
    // The test is for the entry and not for a non-null sprite, so a picture that failed to load is
    // not requested again.
    if (auto it = cache.find(uniqueKey); it != cache.end())
        return it->second;
    auto sprite = engine::AssetStore::LoadSprite(GetStageImageResourcePath(uniqueKey, color));
    cache.emplace(uniqueKey, sprite);
    return sprite;
}

bool NormalNonogramController::IsStageAvailable(const std::string& uniqueKey) {
    if (auto it = stageAvailability.find(uniqueKey); it != stageAvailability.end())
        return it->second;
    // operator[] inserts false before the checks run, so each early return below leaves a refusal
    // on record and only the last step turns it to true. The reference stays valid meanwhile,
    // because GetSprite adds to other maps and a std::map insertion moves no element.
    bool& available = stageAvailability[uniqueKey];
    int size = 0;
    const std::string key = UniqueKeyDivideKeyAndSizeType(uniqueKey, size);
    // "7_sun" would be played, completed and saved as "20_sun": a stage the list never finds.
    if (Nonogram::StageInfo(key, size, size, static_cast<Nonogram::StageInfo::SizeType>(size))
            .uniqueKey != uniqueKey) {
        engine::Log::Warning("NonogramMgr: catalogue: the key \"" + uniqueKey +
                             "\" does not read as a stage size and a stage key; the stage is "
                             "unavailable");
        return available;
    }
    // The solution first: a stage with two damaged pictures is told about once.
    for (bool color : {false, true}) {
        std::shared_ptr<engine::Sprite> sprite = GetSprite(uniqueKey, color);
        if (!sprite)
            return available;
        const engine::Texture& texture = *sprite->GetTexture();
        if (texture.Width() != size || texture.Height() != size) {
            engine::Log::Warning("NonogramMgr: catalogue: the picture " +
                                 GetStageImageResourcePath(uniqueKey, color) + " is " +
                                 std::to_string(texture.Width()) + " x " +
                                 std::to_string(texture.Height()) + ", not " +
                                 std::to_string(size) + " x " + std::to_string(size) +
                                 "; the stage is unavailable");
            return available;
        }
    }
    available = true;
    return available;
}

std::string NormalNonogramController::GetStageImageResourcePath(std::string_view uniqueKey,
                                                                bool color) {
    int size = 0;
    std::string key = UniqueKeyDivideKeyAndSizeType(uniqueKey, size);
    return CatalogueFormat::NormalPicturePath(size, key, color);
}

std::string NormalNonogramController::KeyJoinColorKey(std::string_view key, bool color) {
    return CatalogueFormat::KeyJoinColorKey(key, color);
}

std::string NormalNonogramController::UniqueKeyDivideKeyAndSizeType(std::string_view uniqueKey,
                                                                    int& sizeType) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // An empty uniqueKey still yields one empty part, so parts[0] below exists for any input. For
    // "10_abc" the first find gives 2 and the part "10"; the next search starts at 3 and finds
    // nothing, and npos - 3 as the length makes substr take the rest, "abc".
    while (true) {
        size_t end = uniqueKey.find('_', start);
        parts.push_back(uniqueKey.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (parts[0] == "5") {
        sizeType = 5;
    } else if (parts[0] == "10") {
        sizeType = 10;
    } else if (parts[0] == "15") {
        sizeType = 15;
    } else {
        sizeType = 20;
    }
    return parts.size() > 1 ? std::string(parts[1]) : std::string();
}

}  // namespace Quillfen::Palomir
