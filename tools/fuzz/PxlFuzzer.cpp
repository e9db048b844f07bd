// The content compiler's .pxl parser over any text: a picture whose textures can be made, or a
// ContentError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/content/ContentError.h"
#include "tools/content/PxlPicture.h"
#include "tools/fuzz/FuzzLog.h"

using namespace Quillfen::Palomir::Content;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Quillfen::Fuzz::FuzzLog log;
    try {
        PxlPicture picture = PxlPicture::Parse(
            std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.pxl");
        auto color = picture.ColorTexture();
        auto solution = picture.SolutionTexture();
        if (color->Width() != picture.width || solution->Height() != picture.height ||
            picture.SolutionCellCount() < 0) {
            std::abort();
        }
    } catch (const ContentError&) {
        // The compiler reports it as file:line: reason.
    }
    return 0;
}
