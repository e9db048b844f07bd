// What the web build's C++ library (emscripten 3.1.6's libc++) lacks of C++20, given to every
// source of that build so the code stays written for the standard: std::from_chars for floating
// point, by strtod in the C locale that a WebAssembly program always runs in.
#pragma once

#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

template <typename Float>
    requires(is_same_v<Float, double> || is_same_v<Float, float>)
from_chars_result from_chars(const char* first, const char* last, Float& value) {
    // from_chars takes no leading space or plus sign, which strtod would.
    if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+')
        return {first, errc::invalid_argument};
    const string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double parsed = strtod(text.c_str(), &end);
    if (end == text.c_str())
        return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE)
        return {stop, errc::result_out_of_range};
    value = static_cast<Float>(parsed);
    return {stop, errc{}};
}

}  // namespace std
#endif
