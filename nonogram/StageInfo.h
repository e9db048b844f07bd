// Describes one playable stage: its key within its kind, its size, and the uniqueKey that names
// it across the whole game. uniqueKey ("10_abc") keys the completion record and the progress
// store, so its form is part of the saved data.
#pragma once

#include <string>

namespace Quillfen::Nonogram {

class StageInfo {
public:
    // The side of the square grid in cells.
    enum class SizeType : int { Five = 5, Ten = 10, Fifteen = 15, Twenty = 20 };

    // uniqueKey is the decimal value of sizeType, "_" and key: never the enumerator's name.
    StageInfo(std::string key, int width, int height, SizeType sizeType);

    std::string key;
    std::string uniqueKey;
    int width;
    int height;
    SizeType sizeType;
};

}  // namespace Quillfen::Nonogram
