// The content compiler's strings.tsv parser over any text, and the compiled table it makes: a
// table, or a ContentError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/content/ContentError.h"
#include "tools/content/StringTable.h"
#include "tools/fuzz/FuzzLog.h"

using namespace Quillfen::Palomir::Content;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Quillfen::Fuzz::FuzzLog log;
    try {
        StringTable table = StringTable::Parse(
            std::string_view(reinterpret_cast<const char*>(data), size), "strings.tsv");
        table.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const ContentError&) {
        // The compiler reports it as file:line: reason.
    }
    return 0;
}
