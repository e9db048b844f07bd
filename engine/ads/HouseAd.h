// One of Palomir's own ads: a headline and a line of copy on a coloured panel, drawn in code.
// The service takes them in turn, so the player does not see the same one twice running.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/Math.h"

namespace engine {

struct HouseAd {
    std::string_view id;
    std::string_view headline;
    std::string_view body;
    Color panel;
    Color ink;

    // Never empty.
    static std::span<const HouseAd> All();
    // The ad after `index` turns, wrapping around.
    static const HouseAd& Nth(size_t index) { return All()[index % All().size()]; }
};

}  // namespace engine
