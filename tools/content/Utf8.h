// UTF-8 checks for text that comes from content files.
#pragma once

#include <string_view>

namespace Quillfen::Palomir::Content {

class Utf8 {
public:
    // Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
    // above U+10FFFF.
    static bool IsValid(std::string_view text);
};

}  // namespace Quillfen::Palomir::Content
