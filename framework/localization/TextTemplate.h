// Fills the numbered places of a localised text: "{0}" takes the first value, "{1}" the second,
// and so on, wherever and however often they appear, so each language orders them as it reads
// ("Tile {1} of {2}", "{2}조각 중 {1}번째"). A place without a value stays as written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Quillfen::Localization {

class TextTemplate {
public:
    static std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);
};

}  // namespace Quillfen::Localization
