// Clues of small hand-drawn pictures for the checker's tests: rows top first, '#' filled.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "nonogram/NonogramMap.h"
#include "tools/checker/Clues.h"

namespace Quillfen::Palomir::Checker {

// mapData keeps row 0 at the bottom, so the last row written is row 0.
inline Nonogram::NonogramMap MapOf(std::initializer_list<std::string_view> rowsTopFirst) {
    std::vector<std::vector<bool>> data;
    for (std::string_view row : rowsTopFirst) {
        std::vector<bool>& cells = *data.emplace(data.begin());
        for (char c : row)
            cells.push_back(c == '#');
    }
    const int height = static_cast<int>(data.size());
    const int width = height > 0 ? static_cast<int>(data[0].size()) : 0;
    return Nonogram::NonogramMap(width, height, std::move(data));
}

inline Clues CluesOf(std::initializer_list<std::string_view> rowsTopFirst) {
    return Clues::FromMap(MapOf(rowsTopFirst));
}

}  // namespace Quillfen::Palomir::Checker
