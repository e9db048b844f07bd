#include "engine/Json.h"

#include <limits>

namespace engine {

namespace {

// Whether arrays and objects nest deeper than `limit` anywhere in the text, brackets inside
// strings aside. Counting brackets is far cheaper than the parser's own callback for every
// value, and any value the parser could build, or start building before an error, is no deeper
// than the brackets before its end.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

nlohmann::json Json::Parse(std::string_view text) {
    if (NestsDeeperThan(text, MAX_DEPTH))
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, false);
}

std::optional<int32_t> Json::Int32(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int32_t>;
    // Unsigned first: 2^64 - 1 read as a signed number is -1.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(Limits::max()))
            return std::nullopt;
        return static_cast<int32_t>(value.get<uint64_t>());
    }
    if (!value.is_number_integer())
        return std::nullopt;
    const int64_t n = value.get<int64_t>();
    if (n < Limits::min() || n > Limits::max())
        return std::nullopt;
    return static_cast<int32_t>(n);
}

}  // namespace engine
