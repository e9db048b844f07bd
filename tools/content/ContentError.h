// A fault in a content source file, reported as "<file>:<line>: <message>" (or "<file>: <message>"
// when no line applies) so that build logs and editors can jump to it.
#pragma once

#include <stdexcept>
#include <string>

namespace Quillfen::Palomir::Content {

class ContentError : public std::runtime_error {
public:
    // line 0 means the fault belongs to the file as a whole.
    ContentError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(line > 0 ? file + ":" + std::to_string(line) + ": " + message
                                      : file + ": " + message) {}
};

}  // namespace Quillfen::Palomir::Content
