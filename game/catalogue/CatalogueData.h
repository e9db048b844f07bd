// The compiled catalogue as plain data: the four normal floors, the masterpiece floors and the
// tutorial's picture, with the pictures as asset paths. CatalogueReader makes it from the asset's
// text and ToJson gives that text back.
#pragma once

#include <string>
#include <vector>

namespace Quillfen::Palomir {

class CatalogueData {
public:
    struct NormalFloor {
        std::string key;
        // Normal uniqueKeys ("10_abc") in display and play order.
        std::vector<std::string> stageInfosUniqueKeys;
    };

    struct Masterpiece {
        std::string uniqueKey;
        int xCount = 0;
        int yCount = 0;
        int sizeType = 0;
        std::string colorSprite;
        std::string mapSprite;
    };

    // The compact JSON text of the asset.
    std::string ToJson() const;

    std::vector<NormalFloor> normalFloors;
    std::vector<std::vector<Masterpiece>> masterpieceFloors;
    std::string howToTexture;
};

}  // namespace Quillfen::Palomir
