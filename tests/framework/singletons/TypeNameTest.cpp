/*
 * Checks the readable names produced from type_info, both fully qualified and cut down to the last
 * part, for a built-in type, nested types and a template.
 */
#include "framework/singletons/TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace TypeNameProbe {
struct Outer {
    struct Inner {};
};
// As Box<Outer::Inner> it has `::` inside its angle brackets, so cutting at the last `::` would
// wrongly leave "Inner>".
template <typename T>
struct Box {};
}  // namespace TypeNameProbe

namespace {

using namespace TypeNameProbe;

TEST(TypeName, GivesTheQualifiedAndTheSimpleName) {
    struct Case {
        const std::type_info& type;
        const char* qualified;
        const char* simple;
    };
    const Case cases[] = {
        {typeid(int), "int", "int"},
        {typeid(Outer), "TypeNameProbe::Outer", "Outer"},
        {typeid(Outer::Inner), "TypeNameProbe::Outer::Inner", "Inner"},
        // Namespaces inside template arguments belong to the simple name.
        {typeid(Box<Outer::Inner>), "TypeNameProbe::Box<TypeNameProbe::Outer::Inner>",
         "Box<TypeNameProbe::Outer::Inner>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Quillfen::QualifiedTypeName(c.type));
        EXPECT_EQ(Quillfen::QualifiedTypeName(c.type), c.qualified);
        EXPECT_EQ(Quillfen::SimpleTypeName(c.type), c.simple);
    }
}

}  // namespace
