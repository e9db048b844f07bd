/*
 * Builds one PNG sheet for each normal floor and each masterpiece of the compiled catalogue.
 * ReadSheets turns the catalogue into a list of sheets holding labels and asset paths, and Draw
 * lays one sheet out on a headless host of just the right size and encodes it. Pictures are loaded
 * while drawing, not while listing, and every path is looked up under the asset store's shared
 * root. Write therefore sets that root before ReadSheets and clears it after the last Draw,
 * whether or not something throws.
 */
#include "tools/checker/ContactSheet.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Files.h"
#include "engine/Png.h"
#include "engine/Renderer.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "game/catalogue/CatalogueFormat.h"
#include "game/catalogue/CatalogueReader.h"
#include "game/catalogue/NormalNonogramController.h"
#include "game/ui/Theme.h"
#include "nlohmann/json.hpp"

namespace Quillfen::Palomir::Checker {

namespace {

using Json = nlohmann::json;

constexpr int STAGE_BOX = 160;        // the side of the square a stage's picture is scaled into
constexpr int MASTERPIECE_BOX = 480;  // and a masterpiece's
constexpr int GAP = 12;
// Room for the two lines of a label, the name above the key.
constexpr int LABEL_HEIGHT = 40;
// A sheet with fewer entries is made narrower instead of leaving blank columns.
constexpr int COLUMNS = 4;
constexpr float LABEL_SIZE = 15;
const engine::Color BACKGROUND{0.93f, 0.93f, 0.93f};
const engine::Color SOLUTION_BACKING{1, 1, 1};
const engine::Color FRAME{0.7f, 0.7f, 0.7f};
const engine::Color TILE_LINE{0.85f, 0.2f, 0.2f};

// One labelled cell of a sheet. The position in pictures matters: slot 0 gets the card's colour
// behind it, slot 1 gets white and, for a masterpiece, the tile grid.
struct Entry {
    std::string label;
    // Asset paths: the colour picture first, shown on the card's colour; the tutorial has only
    // its solution.
    std::vector<std::string> pictures;
    // A masterpiece's tiles, drawn as a grid over its map; 0 for none.
    int xCount = 0;
    int yCount = 0;
};

// One image to write: its file name, the side of each picture box in pixels, and its entries in
// reading order.
struct Sheet {
    std::string file;
    int box = STAGE_BOX;
    std::vector<Entry> entries;
};

// Puts the name on the first line and the key on the second; a missing or empty name leaves the
// key alone, so no label starts with a blank line.
std::string Label(const std::map<std::string, std::string>& names, const std::string& key) {
    auto it = names.find(key);
    return it != names.end() && !it->second.empty() ? it->second + "\n" + key : key;
}

// Maps each string key to its English text. Names are optional here: if the text is missing or is
// not valid JSON the map comes back empty, and labels fall back to keys.
std::map<std::string, std::string> EnglishNames() {
    std::map<std::string, std::string> names;
    std::optional<std::string> strings = engine::AssetStore::LoadText("strings");
    // With exceptions turned off, a parse error yields a discarded value, which is not an array,
    // so the loop below runs over nothing.
    Json rows = strings ? Json::parse(*strings, nullptr, false) : Json();
    for (const Json& row : rows.is_array() ? rows : Json::array()) {
        // The object test must come first, because value() throws on other JSON types. The null
        // default makes a missing field fail is_string(), so the row is skipped.
        if (row.is_object() && row.value("key", Json()).is_string() &&
            row.value("english", Json()).is_string())
            names[row["key"].get<std::string>()] = row["english"].get<std::string>();
    }
    return names;
}

// Lists the floors first and the masterpieces after them, which is also the order of the paths
// Write returns.
std::vector<Sheet> ReadSheets() {
    std::optional<std::string> text = engine::AssetStore::LoadText(CatalogueFormat::ASSET);
    if (!text)
        throw std::runtime_error("no readable catalogue.json under " +
                                 engine::AssetStore::Root().string());
    const std::map<std::string, std::string> names = EnglishNames();
    const CatalogueData catalogue = CatalogueReader::Read(*text).catalogue;
    std::vector<Sheet> sheets;
    for (const CatalogueData::NormalFloor& floor : catalogue.normalFloors) {
        Sheet& sheet = sheets.emplace_back();
        sheet.file = "floor-" + floor.key + ".png";
        for (const std::string& key : floor.stageInfosUniqueKeys) {
            int size = 0;
            // This call also sets size, which both picture paths below need, so it has to run
            // before the entry is built. The label uses the undivided key.
            const std::string stageKey =
                NormalNonogramController::UniqueKeyDivideKeyAndSizeType(key, size);
            sheet.entries.push_back({Label(names, key),
                                     {CatalogueFormat::NormalPicturePath(size, stageKey, true),
                                      CatalogueFormat::NormalPicturePath(size, stageKey, false)}});
        }
    }
    // The empty first path keeps the tutorial's solution in slot 1, on white, beside an empty
    // frame. The check for sheets guards front(), which must not be called on an empty list.
    if (!sheets.empty() && !catalogue.howToTexture.empty())
        sheets.front().entries.push_back({"Tutorial\n5_howTo", {"", catalogue.howToTexture}});
    for (const auto& floor : catalogue.masterpieceFloors) {
        for (const CatalogueData::Masterpiece& info : floor) {
            sheets.push_back({"masterpiece-" + info.uniqueKey + ".png",
                              MASTERPIECE_BOX,
                              {{Label(names, info.uniqueKey),
                                {info.colorSprite, info.mapSprite},
                                info.xCount,
                                info.yCount}}});
        }
    }
    return sheets;
}

// Whole multiples keep the pixels square and sharp; a picture larger than the box shrinks.
engine::Rect Fit(const engine::Texture& texture, float x, float y, int box) {
    // The longer side decides the scale. In a box of 160, a 30 x 20 picture gives 5.33, cut to 5,
    // so it is drawn 150 x 100 with margins of 5 and 30. A 200 x 200 picture gives 0.8, which is
    // kept, since cutting it would give 0.
    const float side = static_cast<float>(std::max(texture.Width(), texture.Height()));
    float scale = static_cast<float>(box) / side;
    if (scale >= 1)
        scale = static_cast<float>(static_cast<int>(scale));
    const float width = texture.Width() * scale;
    const float height = texture.Height() * scale;
    return {x + (box - width) / 2, y + (box - height) / 2, width, height};
}

// Draws the inner borders alone: 3 tiles across a picture 480 wide give lines at 160 and 320.
// Counts of 0 or 1 draw nothing, so stage entries need no special case.
void DrawTiles(engine::SdlRenderer& renderer, const engine::Rect& picture, int xCount, int yCount) {
    for (int i = 1; i < xCount; ++i) {
        renderer.FillRect({picture.x + picture.width * i / xCount, picture.y, 1, picture.height},
                          TILE_LINE);
    }
    for (int i = 1; i < yCount; ++i) {
        renderer.FillRect({picture.x, picture.y + picture.height * i / yCount, picture.width, 1},
                          TILE_LINE);
    }
}

// Renders one sheet in memory and returns it as PNG bytes, working out the whole layout first
// because the host needs its size up front.
std::vector<uint8_t> Draw(const Sheet& sheet) {
    const int box = sheet.box;
    // An empty floor still counts as one cell, which keeps columns from being 0 in the division
    // below and the image from having no size.
    const int count = std::max<int>(1, static_cast<int>(sheet.entries.size()));
    const int columns = std::min(COLUMNS, count);
    // Two boxes side by side with a gap before, between and after them: 2 * 160 + 3 * 12 = 356 for
    // a stage, 996 for a masterpiece.
    const int cellWidth = 2 * box + 3 * GAP;
    const int cellHeight = box + LABEL_HEIGHT + 2 * GAP;
    // Rounds up, so a part-filled last row gets its space: 9 entries in 4 columns give (9 + 3) / 4
    // = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int width = columns * cellWidth;
    const int height = rows * cellHeight;
    if (width > engine::Texture::MAX_SIZE || height > engine::Texture::MAX_SIZE)
        throw std::runtime_error("too many pictures for one sheet: " + sheet.file);

    // The host's preferences are never touched here; the temporary folder keeps it from making
    // the player's data folder.
    engine::HeadlessHost::Options options;
    options.size = {width, height};
    options.dataFolder = std::filesystem::temp_directory_path();
    engine::HeadlessHost host(options);
    engine::SdlRenderer& renderer = host.renderer();
    renderer.Clear(BACKGROUND);

    engine::TextStyle style;
    style.fontSize = LABEL_SIZE;
    // The line break inside the label is the one break wanted; a long name must not push the key
    // out of its two lines.
    style.wrap = false;
    for (int i = 0; i < static_cast<int>(sheet.entries.size()); ++i) {
        const Entry& entry = sheet.entries[static_cast<size_t>(i)];
        // The renderer's origin is the lower left; the sheet reads from the top.
        const float left = static_cast<float>((i % columns) * cellWidth);
        // Row 0 gets the highest y. With two rows of 224 the height is 448, so entry 0 starts at
        // 224 and entry 4, first of the second row, at 0.
        const float bottom = static_cast<float>(height - (i / columns + 1) * cellHeight);
        const float pictureY = bottom + GAP + LABEL_HEIGHT;
        for (size_t p = 0; p < entry.pictures.size(); ++p) {
            const float x = left + GAP + static_cast<float>(p * (box + GAP));
            const float side = static_cast<float>(box);
            // The frame is one pixel larger on each side and is painted first, so the backing
            // drawn over it leaves a thin border.
            renderer.FillRect({x - 1, pictureY - 1, side + 2, side + 2}, FRAME);
            renderer.FillRect({x, pictureY, side, side},
                              p == 0 ? Theme::PANEL.light : SOLUTION_BACKING);
            std::shared_ptr<engine::Texture> texture =
                entry.pictures[p].empty() ? nullptr
                                          : engine::AssetStore::LoadTexture(entry.pictures[p]);
            // The frame and backing are already drawn, so a picture that is absent shows as an
            // empty box and the rest of the sheet goes on.
            if (!texture)
                continue;
            texture->SetFilterMode(engine::Texture::FilterMode::Point);
            const engine::Rect placed = Fit(*texture, x, pictureY, box);
            renderer.DrawTexture(
                *texture,
                {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                placed, engine::Color::White());
            // The grid follows the placed picture, not the box, so that it lines up with the map
            // even where Fit left a margin.
            if (p == 1)
                DrawTiles(renderer, placed, entry.xCount, entry.yCount);
        }
        renderer.DrawText(entry.label, style,
                          {left + GAP, bottom + GAP / 2.0f, static_cast<float>(2 * box + GAP),
                           static_cast<float>(LABEL_HEIGHT)});
    }
    renderer.Present();
    return engine::Png::Encode(*renderer.ReadPixels());
}

}  // namespace

// Stops at the first failure; sheets saved before it stay in the folder, though the list of them
// is lost with the exception.
std::vector<std::filesystem::path> ContactSheet::Write(const std::filesystem::path& assetsDir,
                                                       const std::filesystem::path& folder) {
    engine::AssetStore::SetRoot(assetsDir);
    std::vector<std::filesystem::path> written;
    try {
        // Reading comes before the folder is made, so an unreadable catalogue leaves no new folder
        // behind.
        const std::vector<Sheet> sheets = ReadSheets();
        engine::Files::CreateDirectories(folder);
        for (const Sheet& sheet : sheets) {
            const std::vector<uint8_t> png = Draw(sheet);
            engine::Files::WriteAllBytesAtomic(folder / sheet.file, png);
            written.push_back(folder / sheet.file);
        }
    } catch (...) {
        // The root is shared by the whole process, so it must be cleared on this path too, or
        // later loads would still look under assetsDir.
        engine::AssetStore::SetRoot({});
        throw;
    }
    engine::AssetStore::SetRoot({});
    return written;
}

}  // namespace Quillfen::Palomir::Checker
