// One floor of the masterpiece hall: its masterpieces in display order and its position in the
// hall (0 first), which BigNonogramController::SetUp assigns.
#pragma once

#include <vector>

#include "nonogram/BigStageInfo.h"

namespace Quillfen::Palomir {

class BigStageFloor {
public:
    std::vector<Nonogram::BigStageInfo> bigStageInfos;
    int index = 0;
};

}  // namespace Quillfen::Palomir
