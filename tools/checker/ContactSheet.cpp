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
#include "nlohmann/json.hpp"

namespace Quillfen::Palomir::Checker {

namespace {

using Json = nlohmann::json;

constexpr int BOX = 160;  // the side of the square a picture is scaled into
constexpr int GAP = 12;
constexpr int LABEL_HEIGHT = 40;
constexpr int MIN_COLUMNS = 4;
constexpr float LABEL_SIZE = 15;
const engine::Color BACKGROUND{0.93f, 0.93f, 0.93f};
const engine::Color PICTURE_BACKING{1, 1, 1};
const engine::Color FRAME{0.7f, 0.7f, 0.7f};

struct Entry {
    std::string label;
    std::vector<std::string> pictures;  // asset paths; the tutorial has only its solution
};

std::string Label(const std::map<std::string, std::string>& names, const std::string& key) {
    auto it = names.find(key);
    return it != names.end() && !it->second.empty() ? it->second + "\n" + key : key;
}

std::vector<Entry> ReadEntries() {
    std::optional<std::string> text = engine::AssetStore::LoadText(CatalogueFormat::ASSET);
    if (!text)
        throw std::runtime_error("no readable catalogue.json under " +
                                 engine::AssetStore::Root().string());
    std::map<std::string, std::string> names;
    std::optional<std::string> strings = engine::AssetStore::LoadText("strings");
    Json rows = strings ? Json::parse(*strings, nullptr, false) : Json();
    for (const Json& row : rows.is_array() ? rows : Json::array()) {
        if (row.is_object() && row.value("key", Json()).is_string() &&
            row.value("english", Json()).is_string())
            names[row["key"].get<std::string>()] = row["english"].get<std::string>();
    }

    const CatalogueData catalogue = CatalogueReader::Read(*text).catalogue;
    std::vector<Entry> entries;
    for (const CatalogueData::NormalFloor& floor : catalogue.normalFloors) {
        for (const std::string& key : floor.stageInfosUniqueKeys) {
            int size = 0;
            const std::string stageKey =
                NormalNonogramController::UniqueKeyDivideKeyAndSizeType(key, size);
            entries.push_back({Label(names, key),
                               {CatalogueFormat::NormalPicturePath(size, stageKey, true),
                                CatalogueFormat::NormalPicturePath(size, stageKey, false)}});
        }
    }
    for (const auto& floor : catalogue.masterpieceFloors) {
        for (const CatalogueData::Masterpiece& info : floor)
            entries.push_back({Label(names, info.uniqueKey), {info.colorSprite, info.mapSprite}});
    }
    if (!catalogue.howToTexture.empty())
        entries.push_back({"Tutorial\n5_howTo", {catalogue.howToTexture}});
    return entries;
}

// Whole multiples keep the pixels square and sharp; a picture larger than the box shrinks.
engine::Rect Fit(const engine::Texture& texture, float x, float y) {
    const float side = static_cast<float>(std::max(texture.Width(), texture.Height()));
    float scale = static_cast<float>(BOX) / side;
    if (scale >= 1)
        scale = static_cast<float>(static_cast<int>(scale));
    const float width = texture.Width() * scale;
    const float height = texture.Height() * scale;
    return {x + (BOX - width) / 2, y + (BOX - height) / 2, width, height};
}

}  // namespace

void ContactSheet::Write(const std::filesystem::path& assetsDir,
                         const std::filesystem::path& file) {
    engine::AssetStore::SetRoot(assetsDir);
    const std::vector<Entry> entries = ReadEntries();
    const int count = std::max<int>(1, static_cast<int>(entries.size()));
    const int cellWidth = 2 * BOX + 3 * GAP;
    const int cellHeight = BOX + LABEL_HEIGHT + 2 * GAP;
    int columns = MIN_COLUMNS;
    while ((count + columns - 1) / columns * cellHeight > engine::Texture::MAX_SIZE)
        ++columns;
    const int rows = (count + columns - 1) / columns;
    const int width = columns * cellWidth;
    const int height = rows * cellHeight;
    if (width > engine::Texture::MAX_SIZE)
        throw std::runtime_error("too many pictures for one sheet");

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
    style.wrap = false;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const Entry& entry = entries[static_cast<size_t>(i)];
        // The renderer's origin is the lower left; the sheet reads from the top.
        const float left = static_cast<float>((i % columns) * cellWidth);
        const float bottom = static_cast<float>(height - (i / columns + 1) * cellHeight);
        const float pictureY = bottom + GAP + LABEL_HEIGHT;
        for (size_t p = 0; p < entry.pictures.size(); ++p) {
            const float x = left + GAP + static_cast<float>(p * (BOX + GAP));
            renderer.FillRect({x - 1, pictureY - 1, BOX + 2, BOX + 2}, FRAME);
            renderer.FillRect({x, pictureY, BOX, BOX}, PICTURE_BACKING);
            std::shared_ptr<engine::Texture> texture =
                engine::AssetStore::LoadTexture(entry.pictures[p]);
            if (!texture)
                continue;
            texture->SetFilterMode(engine::Texture::FilterMode::Point);
            renderer.DrawTexture(
                *texture,
                {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                Fit(*texture, x, pictureY), engine::Color::White());
        }
        renderer.DrawText(entry.label, style,
                          {left + GAP, bottom + GAP / 2.0f, static_cast<float>(2 * BOX + GAP),
                           static_cast<float>(LABEL_HEIGHT)});
    }
    renderer.Present();
    const std::vector<uint8_t> png = engine::Png::Encode(*renderer.ReadPixels());
    engine::AssetStore::SetRoot({});
    engine::Files::WriteAllBytesAtomic(file, png);
}

}  // namespace Quillfen::Palomir::Checker
