// A picture authored as text (a .pxl file): a palette of one-character colours, an optional dark
// block giving every palette character its colour in the dark look, a colour block with one
// character per pixel and an optional solution block of '#' (filled) and '.' (empty).
// Without a solution block every pixel whose colour is not fully transparent is a solution cell.
// Parse trusts nothing in the text: any fault throws ContentError naming the file and line.
// docs/content.md describes the form.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace Quillfen::Palomir::Content {

class PxlPicture {
public:
    // fileName only labels the messages.
    static PxlPicture Parse(std::string_view text, const std::string& fileName);
    // A palette colour: "transparent", "#rrggbb" or "#rrggbbaa"; nothing for anything else.
    static std::optional<engine::Color32> ParseColor(std::string_view value);

    // The colour picture and the solution picture (opaque black cells, transparent elsewhere),
    // bottom row first as textures keep them.
    std::shared_ptr<engine::Texture> ColorTexture() const;
    // The colour picture in the dark block's colours; only for a picture with a dark block.
    std::shared_ptr<engine::Texture> DarkColorTexture() const;
    bool HasDark() const { return !darkColors.empty(); }
    std::shared_ptr<engine::Texture> SolutionTexture() const;
    int SolutionCellCount() const;

    int width = 0;
    int height = 0;
    // Row-major, top row first, as the picture is written.
    std::vector<engine::Color32> colors;
    // The same pixels in the dark block's colours; empty without a dark block.
    std::vector<engine::Color32> darkColors;
    std::vector<bool> solution;
    // Language code ("en", "ko", "ja") -> the picture's name, from the "name.<code>" headers.
    std::map<std::string, std::string> names;
    // The line of the "color" keyword, for messages about the picture's size.
    int colorLine = 0;
};

}  // namespace Quillfen::Palomir::Content
