// Readable names of C++ types for messages and object names: the qualified name with its
// namespaces ("Quillfen::Palomir::AppMgr") and the simple name without them ("AppMgr").
#pragma once

#include <string>
#include <typeinfo>

namespace Quillfen {

std::string QualifiedTypeName(const std::type_info& type);
// Drops the namespaces and enclosing classes, but not those inside template arguments.
std::string SimpleTypeName(const std::type_info& type);

template <typename T>
std::string QualifiedTypeName() {
    return QualifiedTypeName(typeid(T));
}

template <typename T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace Quillfen
