// The game's string table as authored: a tab-separated file whose first line is the header
// "key<TAB>english<TAB>korean<TAB>japanese", then one row per key. "\n", "\t" and "\\" stand for
// a line break, a tab and a backslash. Blank lines and lines starting with "#" are skipped.
// Parse throws ContentError naming the file and line of the first fault.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nlohmann/json.hpp"

namespace Quillfen::Palomir::Content {

class StringTable {
public:
    struct Row {
        std::string key;
        std::string english;
        std::string korean;
        std::string japanese;
        // Where the row was written, for messages about duplicate keys.
        std::string file;
        int line = 0;
    };

    static StringTable Parse(std::string_view text, const std::string& fileName);

    // Appends a row; a key that is already present throws ContentError at the row's place.
    void Add(Row row);
    // The compiled form: a JSON array of {"key", "english", "korean", "japanese"} in row order.
    nlohmann::ordered_json ToJson() const;

    std::vector<Row> rows;
};

}  // namespace Quillfen::Palomir::Content
