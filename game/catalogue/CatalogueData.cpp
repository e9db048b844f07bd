/*
 * Turns the catalogue structure into JSON text, building each hall as an array from the inside out
 * and joining them in one object at the end.
 */
#include "game/catalogue/CatalogueData.h"

#include "nlohmann/json.hpp"

namespace Quillfen::Palomir {

std::string CatalogueData::ToJson() const {
    // Ordered, so the asset reads in the order the members are described.
    using Json = nlohmann::ordered_json;
    Json normal = Json::array();
    for (const NormalFloor& floor : normalFloors)
        normal.push_back(
            {{"key", floor.key}, {"stageInfosUniqueKeys", floor.stageInfosUniqueKeys}});
    Json big = Json::array();
    for (const auto& floor : masterpieceFloors) {
        Json infos = Json::array();
        for (const Masterpiece& m : floor) {
            infos.push_back({{"uniqueKey", m.uniqueKey},
                             {"xCount", m.xCount},
                             {"yCount", m.yCount},
                             {"sizeType", m.sizeType},
                             {"colorSprite", m.colorSprite},
                             {"mapSprite", m.mapSprite}});
        }
        // A floor without masterpieces still becomes an object, with an empty array, so later
        // floors keep their positions.
        big.push_back({{"bigStageInfos", infos}});
    }
    Json catalogue = {
        {"normalFloors", normal}, {"masterpieceFloors", big}, {"howToTexture", howToTexture}};
    // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
    return catalogue.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Quillfen::Palomir
