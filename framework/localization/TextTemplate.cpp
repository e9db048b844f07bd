/*
 * Copies the text in one pass from left to right, replacing each numbered place as it is met.
 * Inserted values are not scanned again, so a value containing "{0}" appears literally.
 */
#include "framework/localization/TextTemplate.h"

#include <charconv>

namespace Quillfen::Localization {

std::string TextTemplate::Fill(std::string_view text,
                               std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t index = 0;
        const size_t close = text[i] == '{' ? text.find('}', i + 1) : std::string_view::npos;
        if (close != std::string_view::npos && close > i + 1) {
            const char* first = text.data() + i + 1;
            const char* last = text.data() + close;
            const auto [end, error] = std::from_chars(first, last, index);
            // The whole content must be a number in range. In "{x{0}" the first brace fails on
            // "x{0" and is copied alone, so "{0}" is still found.
            if (error == std::errc{} && end == last && index < values.size()) {
                out += values.begin()[index];
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace Quillfen::Localization
