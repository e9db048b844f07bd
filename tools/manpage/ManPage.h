// The manual page palomir(6), written from the option tables that the game's --help is written
// from (LaunchOptions::OPTIONS and GameStart::OPTIONS), so the page and the help cannot differ.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/CommandLine.h"

namespace Quillfen::Palomir::Manual {

class ManPage {
public:
    // The whole page in roff (man macros) for this version and these options, in their order.
    static std::string Write(std::string_view version,
                             std::span<const engine::CommandLine::Option> options);
    // Text as roff reads it literally: backslashes doubled, the dashes of options as minus signs
    // (\-), and a line that would start with a control character ("." or "'") protected.
    static std::string Escape(std::string_view text);
};

}  // namespace Quillfen::Palomir::Manual
