#include "engine/Json.h"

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

}  // namespace engine
