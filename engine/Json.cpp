#include "engine/Json.h"

namespace engine {

nlohmann::json Json::Parse(std::string_view text) {
    using nlohmann::json;
    bool tooDeep = false;
    // The parser keeps its own stack, so it reaches the end of any nesting safely; the callback
    // only has to notice the depth and drop what lies below it.
    auto limitDepth = [&tooDeep](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start ||
             event == json::parse_event_t::array_start) &&
            depth >= MAX_DEPTH) {
            tooDeep = true;
        }
        return !tooDeep;
    };
    json value = json::parse(text, limitDepth, false);
    return tooDeep ? json(json::value_t::discarded) : value;
}

}  // namespace engine
