/*
 * Turns a runtime type record into readable text, from which the simple name is then cut.
 */
#include "framework/singletons/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillfen {

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, so it must be released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // The mangled name is still unique and stable, so it serves if demangling ever fails.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name.compare(i, 2, "::") == 0) {
            // For "Quillfen::Palomir::AppMgr" start moves to 10, then 19, leaving "AppMgr"; with
            // no separator it stays 0.
            start = i + 2;
        }
    }
    return name.substr(start);
}

}  // namespace Quillfen
