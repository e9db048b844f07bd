// palomir-fuzz-seeds <content folder> <corpus folder>: writes the seed corpus of every fuzz
// target, valid files each, into <corpus folder>/<target>/. The enciphered seeds use the game's
// own cipher and the asset seeds come from compiling the content, so the seeds follow the formats
// when those change. Run it by hand and commit what changed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Files.h"
#include "engine/Png.h"
#include "engine/Texture.h"
#include "framework/storage/EncryptUtils.h"
#include "game/app/AppSaveData.h"
#include "tools/content/ContentCompiler.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/SaveFileInput.h"

namespace fs = std::filesystem;
using namespace Quillfen;

namespace {

// Every path that Seed writes is joined to this, so main assigns it before the first seed.
fs::path corpus;

// Makes the target's folder, with any missing parents, on first use. A seed of the same name is
// replaced whole, while files under names that main no longer writes stay in the corpus until
// removed by hand.
void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(corpus / target);
    // Binary mode, because cipher text and PNG bytes must not have line ends translated.
    std::ofstream(corpus / target / name, std::ios::binary) << bytes;
}

// A seed for a target that reads SaveFileInput.
void SaveSeeds(const std::string& target, const std::string& name, const std::string& json) {
    // FileText strips the first byte and, finding it odd, enciphers the rest, so mutations of this
    // seed reach the JSON reader.
    Seed(target, name + ".plain", std::string(1, char(Fuzz::SaveFileInput::PLAIN)) + json);
    // The count constructor is needed here: AS_IT_STANDS is a zero byte, which a C string literal
    // would drop as its terminator.
    Seed(target, name + ".dat",
         std::string(1, char(Fuzz::SaveFileInput::AS_IT_STANDS)) + EncryptUtils::Encrypt(json));
}

// A file that can't be read becomes an exception, which main's handler turns into exit code 1
// instead of an empty seed.
std::string Read(const fs::path& path) {
    std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text)
        throw std::runtime_error("cannot read " + path.string());
    return *text;
}

// Gives neighbouring pixels different colours and alternates clear with opaque ones, starting
// clear at (0, 0); the 1x1 seed is thus a single transparent pixel. With a step of 40, seven
// columns or rows reach 240, and an eighth would wrap past 255.
std::string Png(int width, int height) {
    engine::Texture texture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture.SetPixel(x, y,
                             engine::Color32{uint8_t(x * 40), uint8_t(y * 40), 200,
                                             uint8_t((x + y) % 2 ? 255 : 0)});
        }
    }
    std::vector<uint8_t> bytes = engine::Png::Encode(texture);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: palomir-fuzz-seeds <content folder> <corpus folder>\n";
        return 2;
    }
    const fs::path content = argv[1];
    corpus = argv[2];
    try {
        // The first record has counts above zero and several cell values, the second mostly zeros.
        // "5_heart" is also the key that the progress target looks up after loading.
        const std::string progress =
            R"({"5_heart":{"cellStates":[[1,1,0,0,2],[0,3,0,0,0],[0,0,0,0,0],[1,1,1,1,1],)"
            R"([2,2,2,2,2]],"lifeCount":2,"hintCount":1,"isLifeMode":true},)"
            R"("garden_0_1":{"cellStates":[[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],)"
            R"([0,0,0,0,1]],"lifeCount":0,"hintCount":0,"isLifeMode":false}})";
        SaveSeeds("progress", "two-records", progress);
        SaveSeeds("progress", "empty", "{}");
        const std::string save = Palomir::AppSaveData{"1.0.1", 2}.ToJson();
        SaveSeeds("save", "background-2", save);
        SaveSeeds("save", "empty", "{}");

        // The decrypt target hands its whole input to Decrypt, so these go through Seed, without
        // the selector byte that SaveSeeds puts in front.
        Seed("decrypt", "progress.dat", EncryptUtils::Encrypt(progress));
        Seed("decrypt", "save.dat", EncryptUtils::Encrypt(save));
        Seed("decrypt", "empty.dat", EncryptUtils::Encrypt(""));

        // Holds "5_heart", the stage that the complete target then completes itself, so completing
        // a stage already on record is covered from the start.
        Seed("complete", "two-stages.json", R"(["5_heart","garden_0_1"])");
        Seed("complete", "empty.json", "[]");
        Seed("prefs", "settings.json",
             "{\n  \"LocalizationSavedLanguage\": 23,\n  \"NonogramSetting.LifeMode\": 1,\n"
             "  \"PageMemory.first\": \"2\"\n}");
        Seed("prefs", "empty.json", "{}");

        // Lives until the try block is left, by either return or an exception, and then removes
        // the compiled assets. Whatever is wanted from them has to be read before that.
        Fuzz::FuzzFolder assets;
        auto result = Palomir::Content::ContentCompiler::Compile(content, assets.Path());
        for (const std::string& error : result.errors)
            std::cerr << error << "\n";
        // Faulty content stops the run here; the seeds written above remain, and none that depend
        // on the assets are made.
        if (!result.errors.empty())
            return 1;
        Seed("catalogue", "shipped.json", Read(assets.Path() / "catalogue.json"));
        Seed("strings", "shipped.json", Read(assets.Path() / "strings.json"));
        Seed("houseads", "shipped.json", Read(assets.Path() / "houseAds.json"));
        Seed("houseads", "one-ad.json",
             R"([{"id":"hall","picture":"garden","panel":[168,67,28],"ink":[255,255,255]}])");
        Seed("strings", "one-row.json",
             R"([{"key":"HowTo1","english":"Fill","korean":"채우기","japanese":""}])");

        Seed("png", "1x1.png", Png(1, 1));
        Seed("png", "5x5.png", Png(5, 5));
        Seed("png", "7x3.png", Png(7, 3));
        Seed("png", "shipped-howto.png", Read(assets.Path() / "HowTo" / "howTo.png"));

        // Copied from the content folder and not from the assets, because the pxl and tsv targets
        // parse the authored sources.
        Seed("pxl", "howto.pxl", Read(content / "howto.pxl"));
        Seed("pxl", "heart.pxl", Read(content / "normal" / "5" / "heart.pxl"));
        Seed("pxl", "fox.pxl", Read(content / "normal" / "15" / "fox.pxl"));
        Seed("pxl", "garden.pxl", Read(content / "masterpieces" / "garden.pxl"));
        Seed("pxl", "night.pxl", Read(content / "backgrounds" / "2.pxl"));
        Seed("tsv", "strings.tsv", Read(content / "strings" / "strings.tsv"));
    } catch (const std::exception& e) {
        std::cerr << "palomir-fuzz-seeds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
