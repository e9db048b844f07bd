// One floor of the normal logic hall: its key, which is part of the floor's page memory key,
// and its stages in display and play order, each named by its normal uniqueKey ("10_abc").
#pragma once

#include <string>
#include <vector>

namespace Quillfen::Palomir {

class FloorStageInfo {
public:
    std::string key;
    std::vector<std::string> stageInfosUniqueKeys;
};

}  // namespace Quillfen::Palomir
