// Reads the compiled catalogue's text into CatalogueData, keeping what the game can use and
// saying in a warning what it leaves out: a normal key without "_", an invalid or repeated
// masterpiece. It never throws; missing floors come back empty, so there are always exactly
// NORMAL_FLOOR_COUNT normal floors and at least MIN_MASTERPIECE_FLOORS masterpiece floors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/CatalogueData.h"

namespace Quillfen::Palomir {

class CatalogueReader {
public:
    struct Reading {
        CatalogueData catalogue;
        std::vector<std::string> warnings;
    };

    static Reading Read(std::string_view text);
};

}  // namespace Quillfen::Palomir
