// perf-grow-catalogue <assets folder> <new folder> <factor>: writes a copy of a compiled assets
// folder whose catalogue is `factor` times as large, for timing the start-up against the
// catalogue's size. Every normal stage and every masterpiece is repeated under new keys
// ("<key>-r1", "<key>-r2"...) on the same floor, each copy with picture files and name rows of
// its own, so the game meets as many files and entries as a real catalogue of that size would.
// The new folder must not exist yet. Exits with 1 on any fault, saying what it was.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/catalogue/CatalogueData.h"
#include "game/catalogue/CatalogueFormat.h"
#include "game/catalogue/CatalogueReader.h"
#include "game/catalogue/NormalNonogramController.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Quillfen::Palomir::CatalogueData;
using Quillfen::Palomir::CatalogueFormat;
using Quillfen::Palomir::CatalogueReader;

json ReadJson(const fs::path& path) {
    // The check below covers opening; malformed JSON makes parse throw, which also ends in main's
    // catch.
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return json::parse(in);
}

void WriteJson(const fs::path& path, const json& value) {
    std::ofstream out(path, std::ios::trunc);
    out << value.dump();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// Serves for keys and asset paths alike, so a stage or picture and its copy differ by the same
// suffix: "a" and 2 give "a-r2".
std::string CopyKey(const std::string& key, int copy) {
    return key + "-r" + std::to_string(copy);
}

// Copies the picture at an asset path (no extension) to the copy's path; returns that path.
std::string CopyPicture(const fs::path& assets, const std::string& assetPath, int copy) {
    // The suffix goes before the extension, so "x/y" copied as 1 becomes "x/y-r1.png". copy_file
    // throws when the destination exists, so two entries naming the same picture would end the
    // run.
    const std::string copyPath = CopyKey(assetPath, copy);
    fs::copy_file(assets / (assetPath + ".png"), assets / (copyPath + ".png"));
    return copyPath;
}

// Splits the unique key to find the stage's two picture files, then returns the suffixed unique
// key. The pictures take the suffix on the bare key, so this relies on the new unique key
// splitting into that suffixed key and the same size.
std::string CopyNormalStage(const fs::path& assets, const std::string& uniqueKey, int copy) {
    int size = 0;
    const std::string key =
        Quillfen::Palomir::NormalNonogramController::UniqueKeyDivideKeyAndSizeType(uniqueKey, size);
    for (bool color : {true, false}) {
        fs::copy_file(
            assets / (CatalogueFormat::NormalPicturePath(size, key, color) + ".png"),
            assets /
                (CatalogueFormat::NormalPicturePath(size, CopyKey(key, copy), color) + ".png"));
    }
    return CopyKey(uniqueKey, copy);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: perf-grow-catalogue <assets folder> <new folder> <factor>\n");
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path target = argv[2];
    const int factor = std::atoi(argv[3]);
    // atoi gives 0 for text that is no number, so this range check turns that away too. A factor
    // of 1 is allowed and adds no copies.
    if (factor < 1 || factor > 1000) {
        std::fprintf(stderr, "perf-grow-catalogue: the factor must be 1 to 1000\n");
        return 2;
    }
    try {
        // From here on only the target is changed. A run that fails after the copy leaves the
        // folder behind, and it must be removed before the next try.
        if (fs::exists(target))
            throw std::runtime_error(target.string() + " exists already");
        fs::copy(source, target, fs::copy_options::recursive);
        std::ifstream in(target / "catalogue.json");
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        CatalogueReader::Reading reading = CatalogueReader::Read(text);
        // Even one warning stops the run, because catalogue.json is later written back from this
        // reading.
        if (!reading.warnings.empty())
            throw std::runtime_error("catalogue.json: " + reading.warnings.front());
        CatalogueData& catalogue = reading.catalogue;
        json strings = ReadJson(target / "strings.json");
        // Holds copies of the rows, not references, because strings grows while they are still in
        // use. When a key occurs twice, the last row wins.
        std::map<std::string, json> nameRows;
        for (const json& row : strings)
            nameRows[row.at("key").get<std::string>()] = row;
        int normalCount = 0;
        int masterpieceCount = 0;
        // Adds the original's name row again under the copy's key, with every other field
        // unchanged. An entry that has no row gets none for its copy either.
        auto addName = [&](const std::string& key, const std::string& copyKey) {
            const auto found = nameRows.find(key);
            if (found == nameRows.end())
                return;
            json row = found->second;
            row["key"] = copyKey;
            strings.push_back(row);
        };

        for (CatalogueData::NormalFloor& floor : catalogue.normalFloors) {
            std::vector<std::string>& stages = floor.stageInfosUniqueKeys;
            // The loop needs this snapshot: push_back can invalidate iterators into stages, and a
            // later round would copy earlier copies, giving "a-r1-r2". With 20 stages and a factor
            // of 3, rounds 1 and 2 add 20 each, making 60.
            const std::vector<std::string> shipped = stages;
            for (int copy = 1; copy < factor; ++copy) {
                for (const std::string& key : shipped) {
                    const std::string copyKey = CopyNormalStage(target, key, copy);
                    stages.push_back(copyKey);
                    addName(key, copyKey);
                }
            }
            normalCount += static_cast<int>(stages.size());
        }
        for (auto& masterpieces : catalogue.masterpieceFloors) {
            const auto shipped = masterpieces;
            for (int copy = 1; copy < factor; ++copy) {
                // Taken by value, so the changes below leave shipped as it was for the next round.
                for (CatalogueData::Masterpiece masterpiece : shipped) {
                    // Kept before uniqueKey is overwritten, since addName looks the row up by the
                    // original key.
                    const std::string key = masterpiece.uniqueKey;
                    masterpiece.uniqueKey = CopyKey(key, copy);
                    masterpiece.colorSprite = CopyPicture(target, masterpiece.colorSprite, copy);
                    masterpiece.mapSprite = CopyPicture(target, masterpiece.mapSprite, copy);
                    addName(key, masterpiece.uniqueKey);
                    masterpieces.push_back(masterpiece);
                }
            }
            // Counts originals and copies together, as the stage count above does.
            masterpieceCount += static_cast<int>(masterpieces.size());
        }

        // Overwrites the copied catalogue only after the loops, when every picture the new entries
        // name has been copied.
        std::ofstream out(target / "catalogue.json", std::ios::trunc);
        out << catalogue.ToJson();
        if (!out)
            throw std::runtime_error("cannot write catalogue.json");
        WriteJson(target / "strings.json", strings);
        std::printf("%s: %d normal stages, %d masterpieces\n", target.c_str(), normalCount,
                    masterpieceCount);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "perf-grow-catalogue: %s\n", error.what());
        return 1;
    }
    return 0;
}
