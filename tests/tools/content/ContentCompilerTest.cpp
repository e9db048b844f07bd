/*
 * Compiles a small valid content folder into an empty assets folder and inspects what comes out.
 * ContentSources writes the valid sources; a test then changes them through Write, Replace or
 * plain file removal, calls Compile and looks at the result's errors and warnings and at the files
 * in assets. Errors must leave the assets untouched, while warnings let the output through. Many
 * expected messages cite line numbers, so the layout of the source texts here is part of what is
 * tested.
 */
#include "tools/content/ContentCompiler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Files.h"
#include "engine/Png.h"
#include "nlohmann/json.hpp"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir::Content {
namespace {

namespace fs = std::filesystem;

// A filled square picture of `width` x `height` with its names.
std::string Picture(int width, int height, const std::string& names = "") {
    std::string text = names + "palette\nr #d83030\n. transparent\n\ncolor\n";
    for (int y = 0; y < height; ++y)
        text += std::string(width, 'r') + "\n";
    return text;
}

// The same with its colours in the dark look, as backgrounds have them.
std::string DarkPicture(int width, int height) {
    return "dark\nr #401010\n. transparent\n\n" + Picture(width, height);
}

// Line numbers matter to the expected messages below.
const char* const CATALOGUE = R"({
  "normalFloors": [
    {"key": "first", "stages": ["5_heart"]},
    {"key": "second", "stages": ["10_tree"]},
    {"key": "third", "stages": []},
    {"key": "fourth", "stages": []}
  ],
  "masterpieceFloors": [
    [{"uniqueKey": "garden", "picture": "garden", "xCount": 2, "yCount": 1, "sizeType": 5}],
    [], [], []
  ],
  "howTo": "howto"
}
)";

// Columns are separated by tabs; the rows below leave the last one, Japanese, empty, which the
// compiler accepts.
const char* const STRINGS_HEADER = "key\tenglish\tkorean\tjapanese\n";
// The ad "hall" needs both rows. A test that writes its own string table must add them again, or
// it would cause a second fault.
const char* const AD_ROWS =
    "ad.hall.headline\tSee the hall\t홀 구경\t\nad.hall.body\tBig pictures\t큰 그림\t\n";
// Every member on line 2, for the messages below.
const char* const ADS = R"([
  {"id": "hall", "picture": "garden", "panel": "#a8431c", "ink": "#ffffff"}
]
)";

// A small valid content folder to spoil one file at a time, and an empty assets folder.
class ContentSources {
public:
    // Each file here is needed for a compile without errors or warnings. A stage key gives its
    // picture's place: "5_heart" is read from normal/5/heart.pxl, and the number is also the
    // required width and height.
    ContentSources() {
        Write("catalogue.json", CATALOGUE);
        // The heart: a 5 x 5 picture whose top-left pixel only is transparent.
        Write("normal/5/heart.pxl",
              "name.en Heart\nname.ko 하트\n\npalette\nr #d83030\n. transparent\n\ncolor\n"
              ".rrrr\nrrrrr\nrrrrr\nrrrrr\nrrrrr\n");
        // The name lines are required for a compile without warnings: a picture that lacks its
        // Korean name is reported.
        Write("normal/10/tree.pxl", Picture(10, 10, "name.en Tree\nname.ko 나무\n"));
        Write("masterpieces/garden.pxl", Picture(10, 5, "name.en Garden\nname.ko 정원\n"));
        Write("howto.pxl", Picture(5, 5));
        Write("strings/strings.tsv",
              std::string(STRINGS_HEADER) + "noHint\tNo hints\t없음\t\n" + AD_ROWS);
        Write("ads.json", ADS);
        // Background i is i + 1 pixels wide, bottom picture i is i + 1 pixels high, so a test
        // can tell which source became which asset.
        for (int i = 0; i < 3; ++i) {
            Write("backgrounds/" + std::to_string(i) + ".pxl", DarkPicture(i + 1, 4));
            Write("backgrounds/bottom/" + std::to_string(i) + ".pxl", DarkPicture(4, i + 1));
        }
    }

    // Creates missing parent folders and replaces a file that is already there, so it serves both
    // to add a source and to spoil one.
    void Write(const std::string& relative, const std::string& text) {
        engine::Files::CreateDirectories((content / relative).parent_path());
        engine::Files::WriteAllTextAtomic(content / relative, text);
    }
    // Changes only the first occurrence, which several cases below count on. If the text is not
    // found, the assertion records a failure and leaves this helper, but not the test that called
    // it.
    void Replace(const std::string& relative, const std::string& from, const std::string& to) {
        std::string text = *engine::Files::ReadAllText(content / relative);
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        Write(relative, text.replace(at, from.size(), to));
    }
    std::string Path(const std::string& relative) const { return (content / relative).string(); }
    // May be called again on the same object: the second run meets the assets of the first, which
    // is how the tests below see outdated files being removed.
    ContentCompiler::Result Compile() {
        return ContentCompiler::Compile(content.Path(), assets.Path());
    }
    // Expects the asset to exist and dereferences the read result without a check, so test for
    // existence first where a file may be absent.
    std::shared_ptr<engine::Texture> Decode(const std::string& relative) {
        return engine::Png::Decode(*engine::Files::ReadAllBytes(assets / relative));
    }

    // Both folders are created before the constructor body writes into them, and they are removed
    // with the object, so each ContentSources starts from nothing.
    testing_support::TempFolder content;
    testing_support::TempFolder assets;
};

TEST(ContentCompiler, CompilesPicturesCatalogueAndStrings) {
    ContentSources sources;
    auto result = sources.Compile();
    ASSERT_TRUE(result.errors.empty()) << result.errors[0];
    EXPECT_TRUE(result.warnings.empty()) << result.warnings[0];

    // A puzzle picture gives two textures: the "a" file keeps the colours, and the "b" file shows
    // the solution with black for filled cells and transparent for empty ones.
    auto color = sources.Decode("NormalMap/5/hearta.png");
    auto black = sources.Decode("NormalMap/5/heartb.png");
    ASSERT_EQ(black->Width(), 5);
    ASSERT_EQ(black->Height(), 5);
    // The written top-left pixel is the texture's (0, 4).
    EXPECT_EQ(color->GetPixel32(0, 4).a, 0);
    EXPECT_EQ(color->GetPixel32(1, 4), (engine::Color32{0xd8, 0x30, 0x30, 255}));
    EXPECT_EQ(black->GetPixel32(0, 4).a, 0);
    // Texture rows count from the bottom, so (0, 0) is the last row written in the source.
    EXPECT_EQ(black->GetPixel32(0, 0), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(sources.Decode("NormalMap/10/treeb.png")->Width(), 10);
    EXPECT_EQ(sources.Decode("Masterpiece/gardena.png")->Width(), 10);
    EXPECT_EQ(sources.Decode("Masterpiece/gardenb.png")->Height(), 5);
    EXPECT_EQ(sources.Decode("HowTo/howTo.png")->Width(), 5);
    // The sizes identify the sources: background 2 must be 3 pixels wide and bottom picture 2 must
    // be 3 pixels high, so a swapped index would fail.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sources.Decode("Background/" + std::to_string(i) + ".png")->Width(), i + 1);
        EXPECT_EQ(sources.Decode("Background/Bottom/" + std::to_string(i) + ".png")->Height(),
                  i + 1);
    }
    EXPECT_EQ(sources.Decode("Background/0.png")->GetPixel32(0, 0),
              (engine::Color32{0xd8, 0x30, 0x30, 255}));
    // The dark look has the same numbers and sizes under Background/Dark, so only the colour
    // proves that the dark block was used.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto dark = sources.Decode("Background/Dark/" + std::to_string(i) + ".png");
        EXPECT_EQ(dark->Width(), i + 1);
        EXPECT_EQ(dark->GetPixel32(0, 0), (engine::Color32{0x40, 0x10, 0x10, 255}));
        EXPECT_EQ(sources.Decode("Background/Dark/Bottom/" + std::to_string(i) + ".png")->Height(),
                  i + 1);
    }

    auto catalogue =
        nlohmann::json::parse(*engine::Files::ReadAllText(sources.assets / "catalogue.json"));
    // JSON objects compare without regard to the order of their members, so the expected values
    // need not follow the order in the file.
    EXPECT_EQ(catalogue["normalFloors"][1],
              (nlohmann::json{{"key", "second"}, {"stageInfosUniqueKeys", {"10_tree"}}}));
    // Floors without masterpieces are written too, so a floor keeps its position.
    EXPECT_EQ(catalogue["masterpieceFloors"].size(), 4u);
    // The sprite members are paths below the assets folder without ".png", although the files
    // themselves carry it.
    EXPECT_EQ(catalogue["masterpieceFloors"][0]["bigStageInfos"][0],
              (nlohmann::json{{"uniqueKey", "garden"},
                              {"xCount", 2},
                              {"yCount", 1},
                              {"sizeType", 5},
                              {"colorSprite", "Masterpiece/gardena"},
                              {"mapSprite", "Masterpiece/gardenb"}}));
    EXPECT_EQ(catalogue["howToTexture"], "HowTo/howTo");

    // The table's own rows first, then the picture names in catalogue order.
    auto strings =
        nlohmann::json::parse(*engine::Files::ReadAllText(sources.assets / "strings.json"));
    // Three rows from the table (noHint and the two ad texts) and three picture names (5_heart,
    // 10_tree, garden). The tutorial picture has no name and adds no row.
    ASSERT_EQ(strings.size(), 6u);
    EXPECT_EQ(strings[0]["key"], "noHint");
    EXPECT_EQ(strings[2]["key"], "ad.hall.body");
    EXPECT_EQ(strings[3],
              (nlohmann::json{
                  {"key", "5_heart"}, {"english", "Heart"}, {"korean", "하트"}, {"japanese", ""}}));
    EXPECT_EQ(strings[5]["key"], "garden");

    // The house ads with their colours as channels, for the game to read without parsing.
    EXPECT_EQ(nlohmann::json::parse(*engine::Files::ReadAllText(sources.assets / "houseAds.json")),
              nlohmann::json::parse(R"([{"id": "hall", "picture": "garden",
                                         "panel": [168, 67, 28], "ink": [255, 255, 255]}])"));
}

// Each case spoils one thing in a valid folder and names the file and the start of the message
// expected for it. A case must cause a single fault, so a change that would break something else
// as well has to repair that too.
TEST(ContentCompiler, BadContentFailsWithTheFileLineAndReasonAndWritesNothing) {
    struct Case {
        const char* description;
        std::function<void(ContentSources&)> spoil;
        std::string file;
        std::string message;
    } cases[] = {
        {"a stage whose picture is missing",
         [](ContentSources& t) {
             t.Replace("catalogue.json", "\"5_heart\"]", "\"5_heart\", \"5_pear\"]");
         },
         "catalogue.json",
         ":3: stage \"5_pear\" needs the picture normal/5/pear.pxl, which does not exist"},
        {"a picture of the wrong size for its stage",
         [](ContentSources& t) { t.Write("normal/10/tree.pxl", Picture(5, 5)); },
         "normal/10/tree.pxl", ":5: the picture is 5 x 5, a stage of size 10 must be 10 x 10"},
        {"a stage listed twice",
         [](ContentSources& t) {
             t.Replace("catalogue.json", "\"stages\": []}", "\"stages\": [\"5_heart\"]}");
         },
         "catalogue.json", ":5: duplicate stage \"5_heart\" (first at line 3)"},
        {"a stage key without a size",
         [](ContentSources& t) { t.Replace("catalogue.json", "\"5_heart\"", "\"heart\""); },
         "catalogue.json",
         ":3: stage \"heart\" must be a size (5, 10, 15 or 20), \"_\" and a key of letters, digits "
         "or \"-\""},
        {"a stage of an unknown size",
         [](ContentSources& t) { t.Replace("catalogue.json", "\"10_tree\"", "\"7_tree\""); },
         "catalogue.json",
         ":4: stage \"7_tree\" must be a size (5, 10, 15 or 20), \"_\" and a key of letters, "
         "digits "
         "or \"-\""},
        {"a stage key with a second \"_\"",
         [](ContentSources& t) { t.Replace("catalogue.json", "\"10_tree\"", "\"10_tr_ee\""); },
         "catalogue.json",
         ":4: stage \"10_tr_ee\" must be a size (5, 10, 15 or 20), \"_\" and a key of letters, "
         "digits or \"-\""},
        {"a floor key twice",
         [](ContentSources& t) {
             // Only the floor key is repeated; the stage lists stay distinct, so no duplicate
             // stage is reported as well.
             t.Replace("catalogue.json", "\"key\": \"third\"", "\"key\": \"first\"");
         },
         "catalogue.json", ":5: duplicate floor key \"first\" (first at line 3)"},
        {"a masterpiece key with \"_\"",
         [](ContentSources& t) {
             t.Replace("catalogue.json", "\"uniqueKey\": \"garden\"", "\"uniqueKey\": \"gar_den\"");
             // The ad follows the masterpiece it shows, so that this is the only fault.
             t.Replace("ads.json", "\"garden\"", "\"gar_den\"");
         },
         "catalogue.json",
         ":9: masterpiece uniqueKey \"gar_den\" must be 1 to 64 letters, digits or \"-\" (no "
         "\"_\": "
         "tile positions are read back from the tile keys)"},
        {"a masterpiece picture of the wrong size",
         [](ContentSources& t) { t.Replace("catalogue.json", "\"yCount\": 1", "\"yCount\": 2"); },
         "masterpieces/garden.pxl",
         ":7: the picture is 10 x 5, masterpiece \"garden\" (2 x 2 tiles of 5) needs 10 x 10"},
        {"a masterpiece of an unknown tile size",
         [](ContentSources& t) {
             t.Replace("catalogue.json", "\"sizeType\": 5", "\"sizeType\": 6");
         },
         "catalogue.json", ":9: masterpieceFloors[0][0].sizeType must be 5, 10, 15 or 20"},
        {"a masterpiece with a member missing",
         [](ContentSources& t) { t.Replace("catalogue.json", ", \"xCount\": 2", ""); },
         "catalogue.json",
         ": masterpieceFloors[0][0] must be {\"uniqueKey\", \"picture\", \"xCount\", \"yCount\", "
         "\"sizeType\"} and nothing else"},
        {"three normal floors",
         [](ContentSources& t) {
             t.Replace("catalogue.json", ",\n    {\"key\": \"fourth\", \"stages\": []}", "");
         },
         "catalogue.json", ":2: normalFloors must be an array of exactly 4 floors"},
        {"three masterpiece floors",
         [](ContentSources& t) { t.Replace("catalogue.json", "[], [], []", "[], []"); },
         "catalogue.json",
         ":8: masterpieceFloors must be an array of at least 4 floors (arrays of masterpieces; a "
         "floor may be empty)"},
        {"an unknown member",
         [](ContentSources& t) {
             t.Replace("catalogue.json", "\"howTo\"", "\"hallName\": \"x\",\n  \"howTo\"");
         },
         "catalogue.json",
         ":12: unknown member \"hallName\" (known: normalFloors, masterpieceFloors, howTo)"},
        {"JSON that does not parse",
         [](ContentSources& t) { t.Replace("catalogue.json", "\"third\",", "\"third\""); },
         "catalogue.json",
         ":5: bad JSON: parse error at line 5, column 28: syntax error while parsing object - "
         "unexpected string literal; expected '}'"},
        {"a tutorial picture of the wrong size",
         [](ContentSources& t) { t.Write("howto.pxl", Picture(5, 4)); }, "howto.pxl",
         ":5: the picture is 5 x 4, the tutorial must be 5 x 5"},
        {"a puzzle with no cells",
         [](ContentSources& t) { t.Replace("normal/5/heart.pxl", "r #d83030", "r #d8303000"); },
         "normal/5/heart.pxl", ":8: the puzzle has no solution cells"},
        {"a bad picture",
         [](ContentSources& t) { t.Replace("normal/5/heart.pxl", "\nrrrrr\n", "\nrrqrr\n"); },
         "normal/5/heart.pxl", ":10: unknown palette character 'q'"},
        {"a name that the string table also has",
         [](ContentSources& t) {
             t.Write("strings/strings.tsv",
                     std::string(STRINGS_HEADER) + "10_tree\tT\tT\t\n" + AD_ROWS);
         },
         "normal/10/tree.pxl", ":7: duplicate string key \"10_tree\" (first at "},
        {"no string table",
         [](ContentSources& t) { fs::remove(t.content / "strings/strings.tsv"); },
         "strings/strings.tsv", ": missing or unreadable"},
        {"no catalogue", [](ContentSources& t) { fs::remove(t.content / "catalogue.json"); },
         "catalogue.json", ": missing or unreadable"},
        {"a gap in the backgrounds",
         [](ContentSources& t) { t.Write("backgrounds/4.pxl", DarkPicture(4, 4)); }, "backgrounds",
         ": picture 3 is missing: background pictures are numbered from 0 without gaps"},
        {"two bottom pictures",
         [](ContentSources& t) { fs::remove(t.content / "backgrounds/bottom/2.pxl"); },
         "backgrounds/bottom",
         ": needs the pictures 0.pxl to 2.pxl, which backgrounds 0 to 2 show"},
        {"a single background",
         [](ContentSources& t) {
             // Taking both leaves 0.pxl alone, which is no gap in the numbering. The bottom
             // pictures are still complete, so the fault lies with the backgrounds and not with
             // their bottom folder.
             fs::remove(t.content / "backgrounds/1.pxl");
             fs::remove(t.content / "backgrounds/2.pxl");
         },
         "backgrounds",
         ": needs the pictures 0.pxl to 2.pxl, the least the background choice offers"},
        {"a background not named by its index",
         [](ContentSources& t) { t.Write("backgrounds/sky.pxl", Picture(4, 4)); },
         "backgrounds/sky.pxl",
         ": a background picture is named by its index: 0.pxl, 1.pxl, 2.pxl..."},
        {"a background index written with a leading zero",
         [](ContentSources& t) { t.Write("backgrounds/03.pxl", Picture(4, 4)); },
         "backgrounds/03.pxl",
         ": a background picture is named by its index: 0.pxl, 1.pxl, 2.pxl..."},
        {"a background without its dark look",
         [](ContentSources& t) { t.Write("backgrounds/bottom/2.pxl", Picture(4, 3)); },
         "backgrounds/bottom/2.pxl",
         ": a background picture needs a dark block: its colours in the dark look"},
        {"an ad showing a picture the catalogue does not hold",
         [](ContentSources& t) { t.Replace("ads.json", "\"garden\"", "\"5_pear\""); }, "ads.json",
         ":2: ad \"hall\" shows \"5_pear\", which is neither a stage nor a masterpiece of the "
         "catalogue"},
        {"an ad colour that is no colour",
         [](ContentSources& t) { t.Replace("ads.json", "\"#a8431c\"", "\"#a8431\""); }, "ads.json",
         ":2: ad \"hall\": panel \"#a8431\" must be an opaque colour, #rrggbb"},
        {"an ad colour that is not opaque",
         [](ContentSources& t) { t.Replace("ads.json", "\"#ffffff\"", "\"#ffffff80\""); },
         "ads.json", ":2: ad \"hall\": ink \"#ffffff80\" must be an opaque colour, #rrggbb"},
        {"an ad whose text does not stand out from its panel",
         [](ContentSources& t) { t.Replace("ads.json", "\"#ffffff\"", "\"#d08060\""); }, "ads.json",
         ":2: ad \"hall\": its ink on its panel reaches 1.99:1; text needs 4.5:1"},
        {"an ad without its copy",
         [](ContentSources& t) {
             // Renaming the row removes the text the ad looks for; the unused row this leaves
             // behind is no fault.
             t.Replace("strings/strings.tsv", "ad.hall.body", "ad.hall.copy");
         },
         "strings/strings.tsv",
         ": ad \"hall\" needs the row \"ad.hall.body\" with English and Korean texts"},
        {"an ad whose headline has no Korean",
         [](ContentSources& t) { t.Replace("strings/strings.tsv", "홀 구경", ""); },
         "strings/strings.tsv",
         ": ad \"hall\" needs the row \"ad.hall.headline\" with English and Korean texts"},
        {"an ad twice",
         [](ContentSources& t) {
             t.Replace("ads.json", "\n]",
                       ",\n  {\"id\": \"hall\", \"picture\": \"5_heart\", \"panel\": \"#000000\", "
                       "\"ink\": \"#ffffff\"}\n]");
         },
         "ads.json", ":3: duplicate ad \"hall\" (first at line 2)"},
        {"an ad with a member missing",
         [](ContentSources& t) { t.Replace("ads.json", ", \"ink\": \"#ffffff\"", ""); }, "ads.json",
         ":1: ad 0 must be {\"id\", \"picture\", \"panel\", \"ink\"}, all strings"},
        {"ads that are no list", [](ContentSources& t) { t.Write("ads.json", "{}"); }, "ads.json",
         ":1: must be a JSON array of one or more ads"},
        {"a bad background picture",
         [](ContentSources& t) { t.Replace("backgrounds/bottom/1.pxl", "\nrrrr\n", "\nrrqr\n"); },
         "backgrounds/bottom/1.pxl", ":10: unknown palette character 'q'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // A new pair of folders for each case, so one fault cannot reach the next case and the
        // assets start out empty.
        ContentSources fresh;
        c.spoil(fresh);
        auto result = fresh.Compile();
        // Must be an assertion, since errors[0] is read below. It also ends the whole test, so the
        // cases after a failing one do not run.
        ASSERT_EQ(result.errors.size(), 1u) << testing::PrintToString(result.errors);
        std::string expected = fresh.Path(c.file) + c.message;
        // A duplicate name's message goes on with the other file's full path and line.
        EXPECT_EQ(result.errors[0].substr(0, expected.size()), expected);
        // Most sources are still valid in each case, so this shows that nothing is written until
        // the whole content has passed.
        EXPECT_EQ(result.filesWritten, 0);
        EXPECT_TRUE(fs::is_empty(fresh.assets.Path()));
    }
}

TEST(ContentCompiler, APictureDroppedFromTheContentLeavesTheAssets) {
    ContentSources sources;
    ASSERT_TRUE(sources.Compile().errors.empty());
    ASSERT_TRUE(fs::exists(sources.assets / "NormalMap/10/treea.png"));

    // Both the listing and the file must go: with the file alone removed, the stage would lack its
    // picture and the compile would fail. The floor keeps an empty stage list, which is allowed.
    sources.Replace("catalogue.json", "\"10_tree\"", "");
    fs::remove(sources.content / "normal/10/tree.pxl");
    ASSERT_TRUE(sources.Compile().errors.empty());
    EXPECT_FALSE(fs::exists(sources.assets / "NormalMap/10/treea.png"));
    EXPECT_FALSE(fs::exists(sources.assets / "NormalMap/10/treeb.png"));
    // Cleaning up must leave the pictures that are still in the content.
    EXPECT_TRUE(fs::exists(sources.assets / "NormalMap/5/hearta.png"));

    // A fourth background needs no bottom picture of its own; bottom pictures 0 to 2 remain
    // sufficient.
    sources.Write("backgrounds/3.pxl", DarkPicture(4, 4));
    ASSERT_TRUE(sources.Compile().errors.empty());
    ASSERT_TRUE(fs::exists(sources.assets / "Background/3.png"));
    ASSERT_TRUE(fs::exists(sources.assets / "Background/Dark/3.png"));
    // The highest number is the one to take away, since removing one from the middle would leave a
    // gap, which is an error.
    fs::remove(sources.content / "backgrounds/3.pxl");
    ASSERT_TRUE(sources.Compile().errors.empty());
    EXPECT_FALSE(fs::exists(sources.assets / "Background/3.png"));
    EXPECT_FALSE(fs::exists(sources.assets / "Background/Dark/3.png"));
    EXPECT_TRUE(fs::exists(sources.assets / "Background/2.png"));
}

TEST(ContentCompiler, MissingNamesAndUnlistedPicturesAreWarningsOnly) {
    ContentSources sources;
    // A valid picture that no floor lists, so the missing listing is the only thing to report.
    sources.Write("normal/5/spare.pxl", Picture(5, 5));
    sources.Replace("normal/10/tree.pxl", "name.ko 나무\n", "");
    // It has a dark block because a background picture without one is an error, which would hide
    // the warning wanted here.
    sources.Write("backgrounds/bottom/3.pxl", DarkPicture(4, 1));
    auto result = sources.Compile();
    EXPECT_TRUE(result.errors.empty());
    // The whole list is compared, so the order counts too: the missing name, then the extra bottom
    // picture, then the unlisted picture.
    EXPECT_EQ(result.warnings,
              (std::vector<std::string>{
                  sources.Path("normal/10/tree.pxl") + ": no name.ko; the game shows \"10_tree\"",
                  sources.Path("backgrounds/bottom/3.pxl") +
                      ": no background shows a bottom picture after 2",
                  sources.Path("normal/5/spare.pxl") +
                      ": no floor of the catalogue lists this picture"}));
}

TEST(ContentCompiler, ContentWithoutHouseAdsIsAWarningOnlyAndLeavesNoAdsAsset) {
    ContentSources sources;
    // The first compile puts houseAds.json in place, so its absence at the end proves that the
    // second one removed it and did not merely skip writing it. The ad texts left in the string
    // table cause no warning.
    ASSERT_TRUE(sources.Compile().errors.empty());
    ASSERT_TRUE(fs::exists(sources.assets / "houseAds.json"));
    fs::remove(sources.content / "ads.json");
    auto result = sources.Compile();
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(
        result.warnings,
        (std::vector<std::string>{sources.Path("ads.json") +
                                  ": missing: the game shows its ads without words or pictures"}));
    EXPECT_FALSE(fs::exists(sources.assets / "houseAds.json"));
}

TEST(ContentCompiler, ContentWithoutBackgroundsIsAWarningOnly) {
    ContentSources sources;
    // Removing the whole folder, bottom pictures included, gives one warning, whereas a folder
    // with too few backgrounds is an error. Nothing was compiled before, so the last check shows
    // only that no Background folder is created.
    fs::remove_all(sources.content / "backgrounds");
    auto result = sources.Compile();
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(result.warnings,
              (std::vector<std::string>{sources.Path("backgrounds") +
                                        ": missing: the menus show no background pictures"}));
    EXPECT_FALSE(fs::exists(sources.assets / "Background"));
}

}  // namespace
}  // namespace Quillfen::Palomir::Content
