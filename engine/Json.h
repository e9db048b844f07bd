// Parsing JSON that comes from outside the program: saves, the preference file, assets. Besides
// text that is not JSON, it refuses arrays and objects nested deeper than MAX_DEPTH, because
// copying, comparing and printing a value recurse once per level, and a file of a few megabytes of
// "[" would overflow the stack there long after the parse itself went well.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

class Json {
public:
    // Deeper than any file of ours needs, shallow enough for every recursive walk.
    static constexpr int MAX_DEPTH = 64;

    // The value, or a discarded value (is_discarded()) for text that is not exactly one JSON
    // value or nests more than MAX_DEPTH arrays and objects. Never throws for bad text.
    static nlohmann::json Parse(std::string_view text);
    // The value as a 32-bit integer: nothing unless it is a JSON integer in that range.
    static std::optional<int32_t> Int32(const nlohmann::json& value);
};

}  // namespace engine
