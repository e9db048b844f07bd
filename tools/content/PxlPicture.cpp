/*
 * Turns the text of a .pxl file into pixel colours, solution cells and names, and those into
 * engine textures. Parse has the text split into numbered lines and sorted into blocks and
 * headers, then reads the palette, the dark colours, the pixels and the solution in that order,
 * because each step relies on what the earlier ones checked. Rows are views into the caller's
 * text, so that text must stay alive during the parse; the finished picture holds copies. The
 * first fault throws ContentError, so no half-filled picture is returned. The texture methods only
 * read the picture and flip its rows.
 */
#include "tools/content/PxlPicture.h"

#include <optional>

#include "tools/content/ContentError.h"
#include "tools/content/Utf8.h"

namespace Quillfen::Palomir::Content {

namespace {

// These two have a fixed meaning in the solution block only; in the palette and color blocks '#'
// and '.' are ordinary keys that take their colour from the palette.
constexpr char FILLED = '#';
constexpr char EMPTY = '.';
const char* const LANGUAGES[] = {"en", "ko", "ja"};

struct Row {
    int line;
    std::string_view text;
};

// A block whose keyword has nothing under it has a line but no rows, and counts as present:
// RowWidth then rejects it for color and solution.
struct Block {
    int line = 0;  // 0 while the block is absent
    std::vector<Row> rows;
};

std::string Quote(char c) {
    if (c == ' ')
        return "' ' (a space)";
    if (c == '\t')
        return "a tab";
    // A plain char may be signed, so a byte such as 0xc3 could be negative and index outside HEX
    // below; as unsigned it gives 'c' (12) and '3' (3). This is what a message shows for a
    // non-ASCII letter, one byte of it at a time.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) {
        static const char* const HEX = "0123456789abcdef";
        return std::string("byte 0x") + HEX[byte >> 4] + HEX[byte & 15];
    }
    return std::string("'") + c + "'";
}

// Both letter cases are accepted. No digit is negative, so -1 lets ParseColor tell a bad character
// from a 0.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<engine::Color32> PxlPicture::ParseColor(std::string_view value) {
    if (value == "transparent")
        return engine::Color32{0, 0, 0, 0};
    // The length is tested first, so value[0] is never read from an empty value.
    if ((value.size() != 7 && value.size() != 9) || value[0] != '#')
        return std::nullopt;
    // Alpha starts at 255 and is overwritten only by the nine-character form, so "#rrggbb" is
    // opaque.
    uint8_t channels[4] = {0, 0, 0, 255};
    // i steps over pairs of digits after the '#'. "#d83030" gives 13 * 16 + 8 = 216 at i = 0, then
    // 48 and 48, and stops at i = 6 because 7 < 7 fails; nine characters allow one more round for
    // alpha.
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        int high = HexDigit(value[i + 1]);
        int low = HexDigit(value[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return engine::Color32{channels[0], channels[1], channels[2], channels[3]};
}

namespace {

// Numbers count from 1 and include blank lines and comments, so they match what an editor shows. A
// final newline adds no empty line after it, and the '\r' of a Windows line ending is dropped, as
// it would otherwise count as a pixel.
std::vector<Row> SplitLines(std::string_view text) {
    std::vector<Row> lines;
    int number = 1;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back({number++, line});
        start = end + 1;
    }
    return lines;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Checks that every row of a block has the same length and returns it.
int RowWidth(const Block& block, const char* name, const std::string& file) {
    if (block.rows.empty())
        throw ContentError(file, block.line, std::string("the ") + name + " block has no rows");
    // The first row sets the width and a later row that differs is the one reported. The width is
    // at least 1, since ReadBlocks never stores a blank row. It counts bytes, which equals pixels
    // because palette keys are single ASCII characters.
    size_t width = block.rows.front().text.size();
    for (const Row& row : block.rows) {
        if (row.text.size() != width) {
            throw ContentError(file, row.line,
                               std::string("ragged ") + name + " block: this row has " +
                                   std::to_string(row.text.size()) + " pixels, the first row " +
                                   std::to_string(width));
        }
    }
    return static_cast<int>(width);
}

// The lines of a palette (or dark) block: one character, a space and a colour each.
std::map<char, engine::Color32> ParsePalette(const Block& block, const std::string& file) {
    std::map<char, engine::Color32> palette;
    // Kept beside the palette only so that a duplicate can be reported with the line of its first
    // definition.
    std::map<char, int> lines;
    for (const Row& row : block.rows) {
        // Safe to index: a blank line ends a block, so a stored row has at least one character.
        char key = row.text[0];
        auto byte = static_cast<unsigned char>(key);
        if (byte <= 0x20 || byte >= 0x7f) {
            throw ContentError(
                file, row.line,
                "a palette character must be one printable ASCII character, not " + Quote(key));
        }
        if (row.text.size() < 3 || row.text[1] != ' ') {
            throw ContentError(file, row.line,
                               "a palette line is one character, a space and a colour "
                               "(\"r #d83030\", \". transparent\")");
        }
        // Everything after the space belongs to the colour, so trailing spaces or a remark on the
        // line make it a bad colour.
        std::string_view value = row.text.substr(2);
        auto color = PxlPicture::ParseColor(value);
        if (!color) {
            throw ContentError(file, row.line,
                               "bad colour \"" + std::string(value) +
                                   "\": expected #rrggbb, #rrggbbaa or transparent");
        }
        // emplace leaves an existing entry alone, so on a duplicate it->second is still the first
        // line.
        if (auto [it, added] = lines.emplace(key, row.line); !added) {
            throw ContentError(file, row.line,
                               "palette character " + Quote(key) +
                                   " is defined twice (first at line " +
                                   std::to_string(it->second) + ")");
        }
        palette[key] = *color;
    }
    return palette;
}

}  // namespace

namespace {

using Blocks = std::map<std::string_view, Block>;

// A header line outside the blocks: "name.<code> <value>".
void ReadHeader(const Row& line, const std::string& file, std::map<std::string, int>& headerLines,
                PxlPicture& picture) {
    // Without a space, find gives npos and the whole line becomes the field: "name.en" alone
    // passes the language check and fails below for having no value.
    size_t space = line.text.find(' ');
    std::string field(line.text.substr(0, space));
    std::string_view value =
        space == std::string_view::npos ? std::string_view() : line.text.substr(space + 1);
    std::optional<std::string> language;
    for (const char* code : LANGUAGES) {
        if (field == std::string("name.") + code)
            language = code;
    }
    if (!language) {
        throw ContentError(file, line.line,
                           "unknown line \"" + std::string(line.text) +
                               "\": expected a header (name.en, name.ko, name.ja), a block "
                               "keyword (palette, dark, color, solution) or a // comment");
    }
    // Spaces and tabs around the name are cut and those inside stay, so "name.en   Red Fox "
    // stores "Red Fox". Names are optional: a language without a header simply has no entry in the
    // map.
    size_t first = value.find_first_not_of(" \t");
    size_t last = value.find_last_not_of(" \t");
    if (first == std::string_view::npos)
        throw ContentError(file, line.line, field + " has no value");
    if (auto [it, added] = headerLines.emplace(field, line.line); !added) {
        throw ContentError(
            file, line.line,
            "a second " + field + " (the first is at line " + std::to_string(it->second) + ")");
    }
    picture.names[*language] = std::string(value.substr(first, last - first + 1));
}

// The blocks of the text, each running from its keyword to a blank line; the headers between
// them go into the picture's names.
Blocks ReadBlocks(std::string_view text, const std::string& file, PxlPicture& picture) {
    Blocks blocks = {{"palette", {}}, {"dark", {}}, {"color", {}}, {"solution", {}}};
    std::map<std::string, int> headerLines;
    Block* open = nullptr;
    for (const Row& line : SplitLines(text)) {
        // Inside a block every line that is not blank is a row, even one that starts with "//" or
        // spells a keyword or header. A blank line must therefore separate a block from whatever
        // follows it.
        if (open) {
            if (IsBlank(line.text)) {
                open = nullptr;
            } else {
                open->rows.push_back(line);
            }
            continue;
        }
        if (IsBlank(line.text) || line.text.starts_with("//"))
            continue;
        // The whole line must equal the keyword; "palette" with a trailing space falls through to
        // ReadHeader and is refused as an unknown line.
        if (auto block = blocks.find(line.text); block != blocks.end()) {
            if (block->second.line != 0) {
                throw ContentError(file, line.line,
                                   "a second " + std::string(line.text) +
                                       " block (the first is at line " +
                                       std::to_string(block->second.line) + ")");
            }
            block->second.line = line.line;
            open = &block->second;
            continue;
        }
        ReadHeader(line, file, headerLines, picture);
    }
    return blocks;
}

// The dark block's colours, which must give every character of the palette and no other.
std::map<char, engine::Color32> ReadDark(const Block& darkBlock, const Block& paletteBlock,
                                         const std::map<char, engine::Color32>& palette,
                                         const std::string& file) {
    std::map<char, engine::Color32> dark = ParsePalette(darkBlock, file);
    // The two loops together make the key sets equal. ReadColors depends on this when it looks up
    // each pixel's dark colour.
    for (const Row& row : darkBlock.rows) {
        if (!palette.count(row.text[0])) {
            throw ContentError(
                file, row.line,
                "the dark block gives " + Quote(row.text[0]) + ", which the palette does not have");
        }
    }
    for (const Row& row : paletteBlock.rows) {
        if (!dark.count(row.text[0])) {
            throw ContentError(file, darkBlock.line,
                               "the dark block has no colour for " + Quote(row.text[0]) +
                                   " (palette line " + std::to_string(row.line) + ")");
        }
    }
    return dark;
}

// Fills the size and the pixel lists, row by row from the top, so pixel (x, row) lies at row *
// width + x. The size limit is checked before any pixel is stored.
void ReadColors(const Block& colorBlock, const std::map<char, engine::Color32>& palette,
                const std::map<char, engine::Color32>& dark, const std::string& file,
                PxlPicture& picture) {
    picture.colorLine = colorBlock.line;
    picture.width = RowWidth(colorBlock, "color", file);
    picture.height = static_cast<int>(colorBlock.rows.size());
    if (picture.width > engine::Texture::MAX_SIZE || picture.height > engine::Texture::MAX_SIZE) {
        throw ContentError(file, colorBlock.line,
                           "the picture is larger than " +
                               std::to_string(engine::Texture::MAX_SIZE) + " pixels a side");
    }
    for (const Row& row : colorBlock.rows) {
        for (char c : row.text) {
            auto it = palette.find(c);
            if (it == palette.end())
                throw ContentError(file, row.line, "unknown palette character " + Quote(c));
            picture.colors.push_back(it->second);
            // at cannot throw here: c was just found in the palette, and ReadDark made sure that a
            // dark map covers every palette key. darkColors thus ends up either empty or as long
            // as colors.
            if (!dark.empty())
                picture.darkColors.push_back(dark.at(c));
        }
    }
}

// The solution block, of the colour block's size; without one, every pixel that is not fully
// transparent.
void ReadSolution(const Block& solutionBlock, const std::string& file, PxlPicture& picture) {
    if (solutionBlock.line == 0) {
        for (engine::Color32 c : picture.colors)
            picture.solution.push_back(c.a > 0);
        return;
    }
    int solutionWidth = RowWidth(solutionBlock, "solution", file);
    // Equal sizes let solution share the row * width + x index with colors.
    if (solutionWidth != picture.width ||
        static_cast<int>(solutionBlock.rows.size()) != picture.height) {
        throw ContentError(file, solutionBlock.line,
                           "the solution block is " + std::to_string(solutionWidth) + " x " +
                               std::to_string(solutionBlock.rows.size()) + ", the color block " +
                               std::to_string(picture.width) + " x " +
                               std::to_string(picture.height));
    }
    for (const Row& row : solutionBlock.rows) {
        for (char c : row.text) {
            if (c != FILLED && c != EMPTY) {
                throw ContentError(
                    file, row.line,
                    "a solution cell is '#' (filled) or '.' (empty), not " + Quote(c));
            }
            picture.solution.push_back(c == FILLED);
        }
    }
}

}  // namespace

PxlPicture PxlPicture::Parse(std::string_view text, const std::string& file) {
    if (!Utf8::IsValid(text))
        throw ContentError(file, 0, "the file is not valid UTF-8");
    PxlPicture picture;
    Blocks blocks = ReadBlocks(text, file, picture);
    const Block& paletteBlock = blocks["palette"];
    const Block& colorBlock = blocks["color"];
    if (paletteBlock.line == 0)
        throw ContentError(file, 0, "no palette block");
    if (colorBlock.line == 0)
        throw ContentError(file, 0, "no color block");

    // The palette is checked in full even when some of its characters appear in no pixel.
    const std::map<char, engine::Color32> palette = ParsePalette(paletteBlock, file);
    std::map<char, engine::Color32> dark;
    if (const Block& darkBlock = blocks["dark"]; darkBlock.line != 0)
        dark = ReadDark(darkBlock, paletteBlock, palette, file);
    ReadColors(colorBlock, palette, dark, file, picture);
    ReadSolution(blocks["solution"], file, picture);
    return picture;
}

// Textures keep the bottom row first, so the rows are flipped: with height 3, row 0 goes to y = 2
// and row 2 to y = 0.
std::shared_ptr<engine::Texture> PxlPicture::ColorTexture() const {
    auto texture = engine::Texture::Create(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, height - 1 - row, colors[row * width + x]);
    }
    return texture;
}

// Check HasDark first: without a dark block darkColors is empty, and the index below would read
// outside it.
std::shared_ptr<engine::Texture> PxlPicture::DarkColorTexture() const {
    auto texture = engine::Texture::Create(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, height - 1 - row, darkColors[row * width + x]);
    }
    return texture;
}

std::shared_ptr<engine::Texture> PxlPicture::SolutionTexture() const {
    auto texture = engine::Texture::Create(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            // Only filled cells are written; the others keep what Texture::Create gave them.
            if (solution[row * width + x])
                texture->SetPixel(x, height - 1 - row, engine::Color32{0, 0, 0, 255});
        }
    }
    return texture;
}

// Counts afresh on each call, and gives 0 for a picture whose solution has no filled cell, which
// Parse accepts.
int PxlPicture::SolutionCellCount() const {
    int count = 0;
    for (bool cell : solution)
        count += cell ? 1 : 0;
    return count;
}

}  // namespace Quillfen::Palomir::Content
