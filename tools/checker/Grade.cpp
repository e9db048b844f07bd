/*
 * Places a score in the first band whose top is not below it: 6 gives level 2, "medium", and 11
 * gives 4.
 */
#include "tools/checker/Grade.h"

namespace Quillfen::Palomir::Checker {

int Grade::Level() const {
    int level = 1;
    for (int top : BAND_TOPS) {
        if (Score() <= top)
            return level;
        ++level;
    }
    return level;
}

std::string_view Grade::Label() const {
    static constexpr std::string_view LABELS[] = {"easy", "medium", "hard", "expert"};
    return LABELS[Level() - 1];
}

}  // namespace Quillfen::Palomir::Checker
