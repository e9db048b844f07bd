/*
 * Turns a content folder into the game's assets: the picture textures, the compiled catalogue, the
 * string table and the house ads. Compile makes one Build, whose Run parses catalogue.json and
 * strings.tsv and then calls a reader for each section. The readers check their part and add what
 * passes to shared members: textures to `outputs`, floors to `compiled`, picture names to
 * `strings`, ads to `houseAds`. Faults are collected in the result with a file and line rather
 * than stopping at the first, so one run shows as many as it can. Write runs last, and only when
 * no error was recorded, so faulty content leaves the assets folder untouched.
 */
#include "tools/content/ContentCompiler.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/ColorContrast.h"
#include "engine/Files.h"
#include "engine/Png.h"
#include "game/app/HouseAds.h"
#include "game/catalogue/CatalogueData.h"
#include "game/catalogue/CatalogueFormat.h"
#include "nlohmann/json.hpp"
#include "tools/content/ContentError.h"
#include "tools/content/PxlPicture.h"
#include "tools/content/StringTable.h"

namespace Quillfen::Palomir::Content {

namespace {

namespace fs = std::filesystem;
// Ordered, so that members are visited in the order they are written and messages can point at
// the right line.
using Json = nlohmann::ordered_json;

using Format = CatalogueFormat;

// Counted in bytes; the messages below spell the limit out as 64, so the two change together.
constexpr size_t MAX_NAME_LENGTH = 64;
// Languages whose missing name earns a warning. AddNames also passes on a Japanese name, but says
// nothing when there is none.
const char* const LANGUAGES[] = {"en", "ko"};
// The background choice offers at least three pictures, and backgrounds 0 to 2 show the bottom
// pictures 2, 0 and 1 (any further background shows bottom picture 0).
constexpr size_t MIN_BACKGROUNDS = 3;
// Both a minimum and the number in use: fewer bottom pictures are an error, more only a warning.
constexpr size_t BOTTOM_PICTURES = 3;
// A house ad's text is read at the size of body text, so it needs the contrast of body text.
constexpr double MIN_AD_CONTRAST = 4.5;

// Names become file names and asset paths, so they are kept to letters, digits and "-".
bool IsSafeName(std::string_view name) {
    // The underscore is left out because it separates the parts of a key: a stage is split at its
    // first "_", so "10_a_b" yields the key "a_b" and is refused here.
    if (name.empty() || name.size() > MAX_NAME_LENGTH)
        return false;
    // Plain ASCII ranges, so the answer does not change with the locale and the bytes of a
    // multi-byte character are refused.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-';
    });
}

// nlohmann keeps no positions, so the line of a value is found by looking for its text after
// the previous value's, walking the document in the order it is written.
class SourceLines {
public:
    explicit SourceLines(std::string text_) : text(std::move(text_)) {}

    int LineAt(size_t position) const {
        return 1 + static_cast<int>(std::count(
                       text.begin(), text.begin() + std::min(position, text.size()), '\n'));
    }
    // Moves to the member of that name, so a section read out of order still finds its lines.
    void Seek(std::string_view member) {
        size_t found = text.find("\"" + std::string(member) + "\"");
        cursor = found == std::string::npos ? 0 : found;
    }
    // The line of the next occurrence of this string value; 0 when it cannot be found.
    int Next(const std::string& value) {
        std::string quoted = Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        size_t found = text.find(quoted, cursor);
        // A failed search leaves the cursor where it was, so the values after it can still be
        // found.
        if (found == std::string::npos)
            return 0;
        cursor = found + quoted.size();
        return LineAt(found);
    }
    int Line() const { return LineAt(cursor); }

private:
    std::string text;
    size_t cursor = 0;
};

// Returns a pointer into the table's rows, so it must not be kept while rows are being added. Null
// means that no row has the key.
const StringTable::Row* FindRow(const StringTable& table, const std::string& key) {
    for (const StringTable::Row& row : table.rows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

// Holds the state of a single run. Nothing is reset between runs, so each compilation needs a
// fresh object, and the Result it refers to must outlive it.
class Build {
public:
    Build(fs::path contentDir_, ContentCompiler::Result& result_)
        : contentDir(std::move(contentDir_)), result(result_) {}

    void Run(const fs::path& assetsDir);

private:
    std::string Label(const fs::path& relative) const { return (contentDir / relative).string(); }
    void Error(const std::string& file, int line, const std::string& message) {
        result.errors.push_back(ContentError(file, line, message).what());
    }
    // Unlike an error, a warning does not hold back the assets.
    void Warning(const std::string& file, int line, const std::string& message) {
        result.warnings.push_back(ContentError(file, line, message).what());
    }
    void CatalogueError(int line, const std::string& message) {
        Error(Label("catalogue.json"), line, message);
    }

    const PxlPicture* LoadPicture(const fs::path& relative, int line, const std::string& who);
    void ReadNormalFloors(const Json& floors);
    void ReadMasterpieceFloors(const Json& floors);
    // One masterpiece of a floor, at `where`; `keys` holds the uniqueKeys read so far.
    void ReadMasterpiece(const Json& entry, const std::string& where,
                         std::map<std::string, int>& keys,
                         std::vector<CatalogueData::Masterpiece>& out);
    void ReadHowTo(const Json& howTo);
    void ReadBackgrounds();
    void ReadHouseAds(const Json& catalogue);
    // One ad at `where`, as it is compiled; nothing when it is not of the ad's shape. `ids` holds
    // the ids read so far.
    std::optional<Json> ReadHouseAd(const Json& ad, const std::string& where, const Json& catalogue,
                                    SourceLines& adLines, std::map<std::string, int>& ids);
    std::vector<fs::path> BackgroundFiles(const fs::path& folder, size_t least,
                                          const std::string& why);
    void AddNames(const PxlPicture& picture, const fs::path& relative, const std::string& key);
    void WarnAboutUnlistedPictures();
    void AddOutput(const std::string& assetPath, std::shared_ptr<engine::Texture> texture);
    void Write(const fs::path& assetsDir);

    fs::path contentDir;
    ContentCompiler::Result& result;
    // The text of catalogue.json. Run fills it before calling any reader, and the readers use it
    // without checking.
    std::optional<SourceLines> lines;
    // Keyed by the path relative to the content folder. An entry without a value is a picture that
    // was asked for but could not be loaded; the entry itself marks the picture as listed by the
    // catalogue. Map nodes do not move, so pointers handed out by LoadPicture stay valid as more
    // pictures are added.
    std::map<fs::path, std::optional<PxlPicture>> pictures;
    StringTable strings;
    // Asset paths without the ".png", which Write appends.
    std::vector<std::pair<std::string, std::shared_ptr<engine::Texture>>> outputs;
    CatalogueData compiled;
    // Stays empty when the content has no ads.json, and Write then removes the ads of an earlier
    // build.
    std::optional<Json> houseAds;
    // Tells a table that could not be read from one that merely lacks a row; the ad checks need
    // the difference.
    bool stringsRead = false;
};

const PxlPicture* Build::LoadPicture(const fs::path& relative, int line, const std::string& who) {
    // A picture named twice is parsed once. If its first load failed, the second request returns
    // null without another message, so the one error names only the first user.
    if (auto cached = pictures.find(relative); cached != pictures.end())
        return cached->second ? &*cached->second : nullptr;
    // The empty entry goes in before any check, so every early return below leaves the failure
    // remembered.
    std::optional<PxlPicture>& slot = pictures[relative];
    std::error_code error;
    if (!fs::is_regular_file(contentDir / relative, error)) {
        CatalogueError(line,
                       who + " needs the picture " + relative.string() + ", which does not exist");
        return nullptr;
    }
    auto text = engine::Files::ReadAllText(contentDir / relative);
    if (!text) {
        Error(Label(relative), 0, "cannot be read");
        return nullptr;
    }
    try {
        slot = PxlPicture::Parse(*text, Label(relative));
    } catch (const ContentError& e) {
        result.errors.push_back(e.what());
        return nullptr;
    }
    return &*slot;
}

// Adds the picture's names to the string table under the key of its stage or masterpiece. Run must
// have parsed strings.tsv by then, because that assignment replaces the whole table and would drop
// rows added earlier.
void Build::AddNames(const PxlPicture& picture, const fs::path& relative, const std::string& key) {
    for (const char* language : LANGUAGES) {
        if (!picture.names.count(language)) {
            Warning(Label(relative), 0,
                    std::string("no name.") + language + "; the game shows \"" + key + "\"");
        }
    }
    // A picture with no name in any language gets its warnings but no row.
    if (picture.names.empty())
        return;
    auto name = [&](const char* language) {
        auto it = picture.names.find(language);
        return it == picture.names.end() ? std::string() : it->second;
    };
    try {
        // Languages the picture does not name become empty texts. The picture's own file and line
        // go along with the row, and a row the table refuses becomes an ordinary error.
        strings.Add({key, name("en"), name("ko"), name("ja"), Label(relative), picture.colorLine});
    } catch (const ContentError& e) {
        result.errors.push_back(e.what());
    }
}

void Build::ReadNormalFloors(const Json& floors) {
    lines->Seek("normalFloors");
    // A member missing from the catalogue arrives here as JSON null and fails the same test, so it
    // needs no message of its own.
    if (!floors.is_array() || floors.size() != Format::NORMAL_FLOOR_COUNT) {
        CatalogueError(lines->Line(), "normalFloors must be an array of exactly 4 floors");
        return;
    }
    std::map<std::string, int> floorKeys;
    // Shared by all the floors, so a stage listed on two of them counts as a duplicate. The value
    // is the line of the first use, which the message quotes.
    std::map<std::string, int> stageKeys;
    for (size_t f = 0; f < floors.size(); ++f) {
        const Json& floor = floors[f];
        std::string where = "normalFloors[" + std::to_string(f) + "]";
        // The order matters: reading an absent member of a const JSON object is undefined, so
        // contains() must come before each []. The size test refuses any member beyond the two.
        if (!floor.is_object() || !floor.contains("key") || !floor["key"].is_string() ||
            !floor.contains("stages") || !floor["stages"].is_array() || floor.size() != 2) {
            CatalogueError(0, where + " must be {\"key\": \"...\", \"stages\": [...]}");
            continue;
        }
        std::string key = floor["key"];
        int keyLine = lines->Next(key);
        if (!IsSafeName(key)) {
            CatalogueError(keyLine,
                           where + ".key \"" + key + "\" must be 1 to 64 letters, digits or \"-\"");
        } else if (auto [it, added] = floorKeys.emplace(key, keyLine); !added) {
            CatalogueError(keyLine, "duplicate floor key \"" + key + "\" (first at line " +
                                        std::to_string(it->second) + ")");
        }
        // A floor with a bad key is still added and its stages are still read, so their faults
        // show in the same run. The bad key has already ruled out writing.
        CatalogueData::NormalFloor& out = compiled.normalFloors.emplace_back();
        out.key = key;
        for (const Json& stage : floor["stages"]) {
            if (!stage.is_string()) {
                CatalogueError(keyLine,
                               where + ".stages holds " + stage.dump() + ", which is not a string");
                continue;
            }
            std::string uniqueKey = stage;
            int line = lines->Next(uniqueKey);
            // "10_cat" splits into the size "10" and the key "cat". Without a "_", substr takes
            // the whole text as the size, and the npos test below refuses the stage.
            size_t split = uniqueKey.find('_');
            std::string sizeText = uniqueKey.substr(0, split);
            std::string stageKey = split == std::string::npos ? "" : uniqueKey.substr(split + 1);
            int size = 0;
            // The size is compared as text, not parsed, so "05_cat" is refused although 05 would
            // read as 5. That keeps one spelling for each stage and for its folder.
            for (int s : Format::SIZES) {
                if (sizeText == std::to_string(s))
                    size = s;
            }
            if (split == std::string::npos || size == 0 || !IsSafeName(stageKey)) {
                CatalogueError(line, "stage \"" + uniqueKey +
                                         "\" must be a size (5, 10, 15 or 20), \"_\" and a key "
                                         "of letters, digits or \"-\"");
                continue;
            }
            // Only well-formed stages are recorded here. A repeated one is dropped before its
            // picture is loaded, so its names and textures are not added a second time.
            if (auto [it, added] = stageKeys.emplace(uniqueKey, line); !added) {
                CatalogueError(line, "duplicate stage \"" + uniqueKey + "\" (first at line " +
                                         std::to_string(it->second) + ")");
                continue;
            }
            // "10_cat" is read from normal/10/cat.pxl.
            fs::path relative = fs::path("normal") / sizeText / (stageKey + ".pxl");
            const PxlPicture* picture = LoadPicture(relative, line, "stage \"" + uniqueKey + "\"");
            if (!picture)
                continue;
            // The size in the key and the size of the drawing are given separately, so they are
            // compared: "10_cat" needs a picture of exactly 10 x 10.
            if (picture->width != size || picture->height != size) {
                Error(Label(relative), picture->colorLine,
                      "the picture is " + std::to_string(picture->width) + " x " +
                          std::to_string(picture->height) + ", a stage of size " + sizeText +
                          " must be " + sizeText + " x " + sizeText);
                continue;
            }
            if (picture->SolutionCellCount() == 0) {
                Error(Label(relative), picture->colorLine, "the puzzle has no solution cells");
                continue;
            }
            AddNames(*picture, relative, uniqueKey);
            // Each stage gives two textures, the coloured picture and the map of its solution
            // cells; the flag in the path tells them apart.
            AddOutput(Format::NormalPicturePath(size, stageKey, true), picture->ColorTexture());
            AddOutput(Format::NormalPicturePath(size, stageKey, false), picture->SolutionTexture());
            // Reached only by stages that passed every check, in the order the catalogue lists
            // them.
            out.stageInfosUniqueKeys.push_back(uniqueKey);
        }
    }
}

void Build::ReadMasterpieceFloors(const Json& floors) {
    lines->Seek("masterpieceFloors");
    if (!floors.is_array() || floors.size() < Format::MIN_MASTERPIECE_FLOORS) {
        CatalogueError(lines->Line(),
                       "masterpieceFloors must be an array of at least 4 floors (arrays of "
                       "masterpieces; a floor may be empty)");
        return;
    }
    // One map for all the floors, so a uniqueKey may appear only once in the whole catalogue.
    std::map<std::string, int> keys;
    for (size_t f = 0; f < floors.size(); ++f) {
        // Added before the floor is checked, so compiled floors keep the numbering of the
        // catalogue. The reference holds through the loop below, which adds masterpieces to this
        // floor and no further floors.
        auto& out = compiled.masterpieceFloors.emplace_back();
        std::string floorWhere = "masterpieceFloors[" + std::to_string(f) + "]";
        if (!floors[f].is_array()) {
            CatalogueError(0, floorWhere + " must be an array of masterpieces");
            continue;
        }
        for (size_t m = 0; m < floors[f].size(); ++m)
            ReadMasterpiece(floors[f][m], floorWhere + "[" + std::to_string(m) + "]", keys, out);
    }
}

void Build::ReadMasterpiece(const Json& entry, const std::string& where,
                            std::map<std::string, int>& keys,
                            std::vector<CatalogueData::Masterpiece>& out) {
    auto isText = [&](const char* name) { return entry.contains(name) && entry[name].is_string(); };
    auto isInt = [&](const char* name) {
        return entry.contains(name) && entry[name].is_number_integer();
    };
    // is_object comes first, and the lambdas test contains() before reading. With all five members
    // present and a size of five, nothing else can be in the entry.
    if (!entry.is_object() || entry.size() != 5 || !isText("uniqueKey") || !isText("picture") ||
        !isInt("xCount") || !isInt("yCount") || !isInt("sizeType")) {
        CatalogueError(0, where +
                              " must be {\"uniqueKey\", \"picture\", \"xCount\", "
                              "\"yCount\", \"sizeType\"} and nothing else");
        return;
    }
    // Read in the order they are usually written, so the lines come out right.
    std::string uniqueKey = entry["uniqueKey"];
    int line = lines->Next(uniqueKey);
    std::string pictureName = entry["picture"];
    // The line is not needed; the call moves the cursor past the picture's name. When key and
    // picture are both "cat", a second "cat" entry would otherwise be looked up from here and
    // matched to this picture.
    lines->Next(pictureName);
    // Kept in 64 bits until the ranges are checked. Read straight into a 32-bit int, 4294967297
    // would typically wrap to 1 and pass as a count.
    int64_t xCount = entry["xCount"];
    int64_t yCount = entry["yCount"];
    int64_t size = entry["sizeType"];
    // Collects the verdict instead of returning at the first fault, so one run reports everything
    // wrong with the entry's own values.
    bool valid = true;
    if (!IsSafeName(uniqueKey)) {
        CatalogueError(line, "masterpiece uniqueKey \"" + uniqueKey +
                                 "\" must be 1 to 64 letters, digits or \"-\" (no \"_\": "
                                 "tile positions are read back from the tile keys)");
        valid = false;
    } else if (auto [it, added] = keys.emplace(uniqueKey, line); !added) {
        CatalogueError(line, "duplicate masterpiece \"" + uniqueKey + "\" (first at line " +
                                 std::to_string(it->second) + ")");
        valid = false;
    }
    if (!IsSafeName(pictureName)) {
        CatalogueError(line, where + ".picture \"" + pictureName +
                                 "\" must be 1 to 64 letters, digits or \"-\"");
        valid = false;
    }
    if (xCount < 1 || xCount > Format::MAX_TILES_A_SIDE || yCount < 1 ||
        yCount > Format::MAX_TILES_A_SIDE) {
        CatalogueError(line, where + ": xCount and yCount must be 1 to " +
                                 std::to_string(Format::MAX_TILES_A_SIDE));
        valid = false;
    }
    if (!Format::IsSize(size)) {
        CatalogueError(line, where + ".sizeType must be 5, 10, 15 or 20");
        valid = false;
    }
    if (!valid)
        return;
    fs::path relative = fs::path("masterpieces") / (pictureName + ".pxl");
    const PxlPicture* picture = LoadPicture(relative, line, "masterpiece \"" + uniqueKey + "\"");
    if (!picture)
        return;
    // 3 x 2 tiles of size 10 need a picture of 30 x 20. The limits checked above keep the products
    // small.
    int64_t width = xCount * size;
    int64_t height = yCount * size;
    if (picture->width != width || picture->height != height) {
        Error(Label(relative), picture->colorLine,
              "the picture is " + std::to_string(picture->width) + " x " +
                  std::to_string(picture->height) + ", masterpiece \"" + uniqueKey + "\" (" +
                  std::to_string(xCount) + " x " + std::to_string(yCount) + " tiles of " +
                  std::to_string(size) + ") needs " + std::to_string(width) + " x " +
                  std::to_string(height));
        return;
    }
    // The names go under the uniqueKey, not the picture's name, so two masterpieces that share a
    // picture each get a row.
    AddNames(*picture, relative, uniqueKey);
    CatalogueData::Masterpiece& info = out.emplace_back();
    info.uniqueKey = uniqueKey;
    info.xCount = static_cast<int>(xCount);
    info.yCount = static_cast<int>(yCount);
    info.sizeType = static_cast<int>(size);
    // The paths come from the picture's name, so masterpieces sharing a picture share its
    // textures; AddOutput keeps the first pair and ignores the next.
    info.colorSprite = Format::MasterpiecePicturePath(pictureName, true);
    info.mapSprite = Format::MasterpiecePicturePath(pictureName, false);
    AddOutput(info.colorSprite, picture->ColorTexture());
    AddOutput(info.mapSprite, picture->SolutionTexture());
}

void Build::ReadHowTo(const Json& howTo) {
    lines->Seek("howTo");
    int line = lines->Line();
    // The type is tested before get<std::string>(), which throws on anything but a string.
    if (!howTo.is_string() || !IsSafeName(howTo.get<std::string>())) {
        CatalogueError(line, "howTo must name the tutorial picture (letters, digits or \"-\")");
        return;
    }
    std::string name = howTo.get<std::string>();
    line = lines->Next(name);
    // The tutorial picture lies directly in the content folder, outside the folders searched for
    // unlisted pictures.
    fs::path relative = name + ".pxl";
    const PxlPicture* picture = LoadPicture(relative, line, "the tutorial");
    if (!picture)
        return;
    if (picture->width != Format::HOW_TO_SIZE || picture->height != Format::HOW_TO_SIZE) {
        Error(Label(relative), picture->colorLine,
              "the picture is " + std::to_string(picture->width) + " x " +
                  std::to_string(picture->height) + ", the tutorial must be 5 x 5");
        return;
    }
    if (picture->SolutionCellCount() == 0) {
        Error(Label(relative), picture->colorLine, "the puzzle has no solution cells");
        return;
    }
    // Only the solution map is compiled, under a fixed asset path whatever the picture is called.
    // The tutorial adds no names and no coloured texture.
    AddOutput(Format::HOW_TO_ASSET, picture->SolutionTexture());
    compiled.howToTexture = Format::HOW_TO_ASSET;
}

// The pictures of one background folder in index order. A file not named by its index, a gap in
// the numbers and fewer than `least` pictures are errors.
std::vector<fs::path> Build::BackgroundFiles(const fs::path& folder, size_t least,
                                             const std::string& why) {
    // A directory is listed in no particular order; the map sorts by number, so 10 comes after 9
    // and not after 1.
    std::map<int, fs::path> byIndex;
    std::error_code error;
    // A folder that cannot be opened ends the loop at once. It then counts as having no pictures
    // and fails the test against `least`.
    for (fs::directory_iterator it(contentDir / folder, error), end; !error && it != end;
         it.increment(error)) {
        // Skips subfolders, since the bottom pictures live in one inside the backgrounds folder.
        if (it->is_directory())
            continue;
        fs::path relative = folder / it->path().filename();
        std::string stem = it->path().stem().string();
        // At most three digits keeps std::stoi within range. Refusing leading zeros stops 1.pxl
        // and 01.pxl from both claiming index 1.
        bool isIndex =
            !stem.empty() && stem.size() <= 3 &&
            std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            (stem == "0" || stem[0] != '0');
        if (it->path().extension() != ".pxl" || !isIndex) {
            Error(Label(relative), 0,
                  "a background picture is named by its index: 0.pxl, 1.pxl, 2.pxl...");
            continue;
        }
        byIndex[std::stoi(stem)] = relative;
    }
    std::vector<fs::path> files;
    // Stops at the first gap. With 0, 1 and 3 present, two files are taken, index 3 does not equal
    // 2, and the message below names picture 2 as missing.
    for (auto& [index, relative] : byIndex) {
        if (index != static_cast<int>(files.size()))
            break;
        files.push_back(relative);
    }
    if (files.size() != byIndex.size()) {
        Error(Label(folder), 0,
              "picture " + std::to_string(files.size()) +
                  " is missing: background pictures are numbered from 0 without gaps");
    } else if (files.size() < least) {
        Error(Label(folder), 0,
              "needs the pictures 0.pxl to " + std::to_string(least - 1) + ".pxl, " + why);
    }
    return files;
}

// Reads its pictures directly rather than through LoadPicture, as the catalogue does not list them
// and each file is used once.
void Build::ReadBackgrounds() {
    const fs::path folder = "backgrounds";
    const fs::path bottomFolder = folder / "bottom";
    std::error_code error;
    if (!fs::is_directory(contentDir / folder, error)) {
        // Content made for a test of something else need not dress the menus.
        Warning(Label(folder), 0, "missing: the menus show no background pictures");
        return;
    }
    std::vector<fs::path> backgrounds =
        BackgroundFiles(folder, MIN_BACKGROUNDS, "the least the background choice offers");
    std::vector<fs::path> bottoms =
        BackgroundFiles(bottomFolder, BOTTOM_PICTURES, "which backgrounds 0 to 2 show");
    for (size_t i = BOTTOM_PICTURES; i < bottoms.size(); ++i)
        Warning(Label(bottoms[i]), 0, "no background shows a bottom picture after 2");
    // Each picture in its light colours and, from its dark block, in the dark look's.
    auto compile = [&](const std::vector<fs::path>& files, const std::string& assetFolder,
                       const std::string& darkFolder) {
        // The position in the list is also the number in the file name, because BackgroundFiles
        // returns no gaps. So backgrounds/1.pxl becomes Background/1 and Background/Dark/1.
        for (size_t i = 0; i < files.size(); ++i) {
            auto text = engine::Files::ReadAllText(contentDir / files[i]);
            if (!text) {
                Error(Label(files[i]), 0, "cannot be read");
                continue;
            }
            try {
                PxlPicture picture = PxlPicture::Parse(*text, Label(files[i]));
                if (!picture.HasDark()) {
                    Error(Label(files[i]), 0,
                          "a background picture needs a dark block: its colours in the dark look");
                    continue;
                }
                AddOutput(assetFolder + std::to_string(i), picture.ColorTexture());
                AddOutput(darkFolder + std::to_string(i), picture.DarkColorTexture());
            } catch (const ContentError& e) {
                result.errors.push_back(e.what());
            }
        }
    };
    compile(backgrounds, "Background/", "Background/Dark/");
    compile(bottoms, "Background/Bottom/", "Background/Dark/Bottom/");
}

// Whether the catalogue names the stage or masterpiece, as written: one it names wrongly is told
// about already.
bool IsListedPicture(const Json& catalogue, const std::string& uniqueKey) {
    // Stands in for a list that is missing or not an array, so the loops below need no extra case.
    // The lambda returns a reference to it, so it has to live as long as the function.
    const Json none = Json::array();
    const auto list = [&](const char* member) -> const Json& {
        return catalogue.contains(member) && catalogue[member].is_array() ? catalogue[member]
                                                                          : none;
    };
    for (const Json& floor : list("normalFloors")) {
        if (!floor.is_object() || !floor.contains("stages") || !floor["stages"].is_array())
            continue;
        for (const Json& stage : floor["stages"]) {
            // Compares JSON with text, so an entry that is not a string simply does not match.
            if (stage == uniqueKey)
                return true;
        }
    }
    for (const Json& floor : list("masterpieceFloors")) {
        if (!floor.is_array())
            continue;
        // A masterpiece is matched by its uniqueKey, not by the name of its picture file.
        for (const Json& masterpiece : floor) {
            if (masterpiece.is_object() && masterpiece.contains("uniqueKey") &&
                masterpiece["uniqueKey"] == uniqueKey)
                return true;
        }
    }
    return false;
}

// Only a wrong shape returns nothing. An ad with bad values is still returned, with its errors
// recorded, so the remaining checks run on it and the errors stop the writing.
std::optional<Json> Build::ReadHouseAd(const Json& ad, const std::string& where,
                                       const Json& catalogue, SourceLines& adLines,
                                       std::map<std::string, int>& ids) {
    const std::string file = Label("ads.json");
    // Four members in all and the four expected ones present leave no room for an unknown one.
    const bool shaped =
        ad.is_object() && ad.size() == 4 && ad.contains("id") && ad.contains("picture") &&
        ad.contains("panel") && ad.contains("ink") &&
        std::all_of(ad.begin(), ad.end(), [](const Json& v) { return v.is_string(); });
    if (!shaped) {
        Error(file, adLines.Line(),
              where + " must be {\"id\", \"picture\", \"panel\", \"ink\"}, all strings");
        return std::nullopt;
    }
    const std::string id = ad["id"];
    const int line = adLines.Next(id);
    if (!IsSafeName(id)) {
        Error(file, line, "ad id \"" + id + "\" must be 1 to 64 letters, digits or \"-\"");
    } else if (auto [it, added] = ids.emplace(id, line); !added) {
        Error(file, line,
              "duplicate ad \"" + id + "\" (first at line " + std::to_string(it->second) + ")");
    }
    const std::string picture = ad["picture"];
    if (!IsListedPicture(catalogue, picture)) {
        Error(file, adLines.Next(picture),
              "ad \"" + id + "\" shows \"" + picture +
                  "\", which is neither a stage nor a masterpiece of the catalogue");
    }
    // The braces make a JSON object with two members; the colours join it below once they pass.
    Json compiledAd = {{"id", id}, {"picture", picture}};
    std::optional<engine::Color32> colors[2];
    const char* members[2] = {"panel", "ink"};
    for (int c = 0; c < 2; ++c) {
        const std::string value = ad[members[c]];
        colors[c] = PxlPicture::ParseColor(value);
        // The colour must be opaque because its alpha is dropped below. A refused one is cleared,
        // so the contrast is not measured against it.
        if (!colors[c] || colors[c]->a != 255) {
            Error(file, adLines.Next(value),
                  "ad \"" + id + "\": " + members[c] + " \"" + value +
                      "\" must be an opaque colour, #rrggbb");
            colors[c].reset();
            continue;
        }
        // Stored as an array of three numbers: red 255, green 128 and blue 0 become [255,128,0].
        compiledAd[members[c]] = {colors[c]->r, colors[c]->g, colors[c]->b};
    }
    // Measured only when both colours are good. A ratio of exactly 4.5 passes.
    if (colors[0] && colors[1]) {
        const double contrast = engine::ContrastRatio(colors[0]->ToColor(), colors[1]->ToColor());
        if (contrast < MIN_AD_CONTRAST) {
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.2f", contrast);
            Error(file, line,
                  "ad \"" + id + "\": its ink on its panel reaches " + ratio +
                      ":1; text needs 4.5:1");
        }
    }
    // Without a table, that fault is told once, not once more for every ad.
    for (const char* part : {"headline", "body"}) {
        if (!stringsRead)
            break;
        // The ad "spring" needs the rows "ad.spring.headline" and "ad.spring.body". An empty
        // English or Korean text counts as missing; a Japanese one is not asked for.
        const std::string key = "ad." + id + "." + part;
        const StringTable::Row* r = FindRow(strings, key);
        if (r == nullptr || r->english.empty() || r->korean.empty()) {
            Error(Label("strings/strings.tsv"), 0,
                  "ad \"" + id + "\" needs the row \"" + key + "\" with English and Korean texts");
        }
    }
    return compiledAd;
}

void Build::ReadHouseAds(const Json& catalogue) {
    const fs::path relative = "ads.json";
    const std::string file = Label(relative);
    std::error_code error;
    // A missing file is only a warning, while one that exists but cannot be read or parsed is an
    // error.
    if (!fs::exists(contentDir / relative, error)) {
        Warning(file, 0, "missing: the game shows its ads without words or pictures");
        return;
    }
    auto text = engine::Files::ReadAllText(contentDir / relative);
    if (!text) {
        Error(file, 0, "cannot be read");
        return;
    }
    // A separate cursor from the catalogue's, since these lines belong to ads.json.
    SourceLines adLines(*text);
    Json ads;
    try {
        ads = Json::parse(*text);
    } catch (const Json::parse_error& e) {
        // nlohmann counts bytes from 1, while LineAt takes an offset from 0. The guard keeps 0
        // from wrapping round to a huge size_t.
        Error(file, adLines.LineAt(e.byte > 0 ? e.byte - 1 : 0), "bad JSON");
        return;
    }
    if (!ads.is_array() || ads.empty()) {
        Error(file, 1, "must be a JSON array of one or more ads");
        return;
    }
    // The line where each id was first seen, for the duplicate message.
    std::map<std::string, int> ids;
    Json out = Json::array();
    for (size_t i = 0; i < ads.size(); ++i) {
        if (std::optional<Json> ad =
                ReadHouseAd(ads[i], "ad " + std::to_string(i), catalogue, adLines, ids))
            out.push_back(std::move(*ad));
    }
    houseAds = std::move(out);
}

// Has to run after the floors are read, because a picture counts as listed once LoadPicture has
// been asked for it. One that failed to load was asked for too, so it gets its error but not this
// warning as well.
void Build::WarnAboutUnlistedPictures() {
    for (const char* folder : {"normal", "masterpieces"}) {
        std::error_code error;
        fs::recursive_directory_iterator it(contentDir / folder, error), end;
        for (; !error && it != end; it.increment(error)) {
            if (it->path().extension() != ".pxl")
                continue;
            // Made relative to the content folder to match the keys of `pictures`, such as
            // normal/10/cat.pxl.
            fs::path relative = fs::relative(it->path(), contentDir, error);
            if (!error && !pictures.count(relative))
                Warning(Label(relative), 0, "no floor of the catalogue lists this picture");
        }
    }
}

// The first texture for a path is kept and later ones are ignored, so each asset is written and
// counted once.
void Build::AddOutput(const std::string& assetPath, std::shared_ptr<engine::Texture> texture) {
    for (auto& [path, existing] : outputs) {
        if (path == assetPath)
            return;
    }
    outputs.emplace_back(assetPath, std::move(texture));
}

void Build::Run(const fs::path& assetsDir) {
    auto text = engine::Files::ReadAllText(contentDir / "catalogue.json");
    if (!text) {
        CatalogueError(0, "missing or unreadable");
        return;
    }
    // Set before parsing, so that even a syntax error can be given its line.
    lines.emplace(*text);
    Json catalogue;
    try {
        catalogue = Json::parse(*text);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // Drop nlohmann's "[json.exception.parse_error.101] " prefix; the position stays.
        size_t bracket = what.find("] ");
        CatalogueError(
            lines->LineAt(e.byte > 0 ? e.byte - 1 : 0),
            "bad JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
        return;
    }
    if (!catalogue.is_object()) {
        CatalogueError(1, "must be a JSON object with normalFloors, masterpieceFloors and howTo");
        return;
    }
    // An unknown member is an error but does not end the run; the known sections are still read.
    for (auto& [member, value] : catalogue.items()) {
        if (member != "normalFloors" && member != "masterpieceFloors" && member != "howTo") {
            lines->Seek(member);
            CatalogueError(lines->Line(), "unknown member \"" + member +
                                              "\" (known: normalFloors, masterpieceFloors, "
                                              "howTo)");
        }
    }

    auto stringsText = engine::Files::ReadAllText(contentDir / "strings" / "strings.tsv");
    if (!stringsText) {
        Error(Label("strings/strings.tsv"), 0, "missing or unreadable");
    } else {
        try {
            // Done before the readers: they add picture names to this table, and the ads look up
            // their texts in it. If parsing throws, the table stays empty and stringsRead stays
            // false.
            strings = StringTable::Parse(*stringsText, Label("strings/strings.tsv"));
            stringsRead = true;
        } catch (const ContentError& e) {
            result.errors.push_back(e.what());
        }
    }

    // A member that is absent is passed on as JSON null, which the reader refuses like any other
    // wrong type.
    ReadNormalFloors(catalogue.contains("normalFloors") ? catalogue["normalFloors"] : Json());
    ReadMasterpieceFloors(catalogue.contains("masterpieceFloors") ? catalogue["masterpieceFloors"]
                                                                  : Json());
    ReadHowTo(catalogue.contains("howTo") ? catalogue["howTo"] : Json());
    ReadBackgrounds();
    ReadHouseAds(catalogue);
    WarnAboutUnlistedPictures();
    if (result.errors.empty())
        Write(assetsDir);
}

void Build::Write(const fs::path& assetsDir) {
    // The normalised path of each file written in this run. Whatever else lies in the picture
    // folders is left over from earlier builds.
    std::set<fs::path> written;
    auto write = [&](const fs::path& relative, std::span<const uint8_t> bytes) {
        fs::path target = assetsDir / relative;
        engine::Files::CreateDirectories(target.parent_path());
        engine::Files::WriteAllBytesAtomic(target, bytes);
        written.insert(target.lexically_normal());
        ++result.filesWritten;
    };
    auto writeText = [&](const fs::path& relative, const std::string& text) {
        write(relative, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    };
    try {
        for (auto& [path, texture] : outputs)
            write(path + ".png", engine::Png::Encode(*texture));
        writeText(std::string(Format::ASSET) + ".json", compiled.ToJson());
        // Invalid UTF-8 in a text is replaced, where the default handler would throw and end the
        // writing.
        writeText("strings.json",
                  strings.ToJson().dump(-1, ' ', false, Json::error_handler_t::replace));
        const fs::path adsAsset = std::string(HouseAds::ASSET) + ".json";
        std::error_code error;
        // Without ads in the content, the file of an earlier build is removed, or the game would
        // go on finding it. With the error code, a failed removal does not throw.
        if (houseAds)
            writeText(adsAsset, houseAds->dump());
        else
            fs::remove(assetsDir / adsAsset, error);
        // Pictures dropped from the content must not linger in the assets of earlier builds.
        for (const char* folder : {"NormalMap", "Masterpiece", "HowTo", "Background"}) {
            std::error_code error;
            // Collected first and deleted afterwards, because removing files while a directory
            // iterator walks over them may or may not affect what it returns.
            std::vector<fs::path> stale;
            fs::recursive_directory_iterator it(assetsDir / folder, error), end;
            for (; !error && it != end; it.increment(error)) {
                // Both sides start from assetsDir and are normalised, so differences such as
                // "a/./b" against "a/b" do not make a new file look stale.
                if (it->is_regular_file() && !written.count(it->path().lexically_normal()))
                    stale.push_back(it->path());
            }
            for (const fs::path& path : stale)
                fs::remove(path, error);
        }
    } catch (const std::exception& e) {
        // The files written before the failure stay in place and stay counted. Stale pictures are
        // removed only after all the writes, so a failed write leaves them where they are.
        Error(assetsDir.string(), 0, std::string("cannot write the assets: ") + e.what());
    }
}

}  // namespace

// Passes faults back in the Result instead of throwing them. The Result lives outside the Build,
// so messages gathered before an unexpected exception are still returned.
ContentCompiler::Result ContentCompiler::Compile(const fs::path& contentDir,
                                                 const fs::path& assetsDir) {
    Result result;
    try {
        Build(contentDir, result).Run(assetsDir);
    } catch (const std::exception& e) {
        // Every check above reports through the result; this is the net under a fault of ours.
        result.errors.push_back(contentDir.string() + ": internal error: " + e.what());
    }
    return result;
}

}  // namespace Quillfen::Palomir::Content
