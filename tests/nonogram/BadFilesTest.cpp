// progress.dat damaged on purpose: each fault gives one warning, a store without the damaged
// records, a game that goes on saving, and the file as it was kept aside by that save.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Crypto.h"
#include "engine/DataFolder.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "framework/storage/EncryptUtils.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Nonogram {
namespace {

namespace fs = std::filesystem;
using Progress = NonogramProgressSaveController::Progress;

// Its uniqueKey is "5_heart", the key under which the records below are written.
const StageInfo HEART("heart", 5, 5, StageInfo::SizeType::Five);

// The values are pasted in as raw JSON text, so a case can pass a number out of range or a board
// of the wrong shape. The defaults make a valid record.
std::string Record(const std::string& cellStates, const std::string& lifeCount = "2",
                   const std::string& hintCount = "1") {
    return R"({"cellStates":)" + cellStates + R"(,"lifeCount":)" + lifeCount + R"(,"hintCount":)" +
           hintCount + R"(,"isLifeMode":true})";
}

// A valid board that holds each of the accepted cell states, 0 to 3.
const std::string BOARD = "[[1,0,0,0,0],[0,2,0,0,0],[0,0,3,0,0],[0,0,0,0,0],[0,0,0,0,0]]";

// Builds a well-formed file that fails only by its key: Base64 over a 16-byte initialisation
// vector followed by the AES ciphertext. The vector is fixed, so the text is the same in each run.
std::string UnderAnotherKey(const std::string& text) {
    std::vector<uint8_t> payload(16, 7);
    auto cipher =
        engine::Crypto::AesCbcEncrypt(std::vector<uint8_t>{'a', 'n', 'o', 't', 'h', 'e', 'r', ' ',
                                                           'k', 'e', 'y', ' ', '1', '2', '3', '4'},
                                      payload, std::vector<uint8_t>(text.begin(), text.end()));
    // `payload` served as the initialisation vector above and may grow only after the encryption
    // is done.
    payload.insert(payload.end(), cipher.begin(), cipher.end());
    return engine::Crypto::Base64Encode(payload);
}

class ProgressBadFilesTest : public testing::Test {
protected:
    // The store is a single instance that finds its file through the data folder, so the override
    // must stand before a test first loads. The destructor lifts it before the temporary folder is
    // deleted.
    ProgressBadFilesTest() { engine::DataFolder::SetOverride(folder.Path()); }
    ~ProgressBadFilesTest() override { engine::DataFolder::SetOverride({}); }

    fs::path File() const { return folder / NonogramProgressSaveController::FILE_NAME; }
    // Matches on the start of the name, as the rest of it is chosen by the store.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("progress.dat.damaged-"))
                kept.push_back(entry.path());
        }
        return kept;
    }
    // The same store serves all cases and tests, so what it holds carries over until the next
    // LoadSaveData.
    static NonogramProgressSaveController& Store() {
        return NonogramProgressSaveController::Instance();
    }

    testing_support::TempFolder folder;
};

TEST_F(ProgressBadFilesTest, EachFaultGivesOneWarningAndTheFileIsKeptAsideByTheNextSave) {
    const std::string valid = EncryptUtils::Encrypt(R"({"5_heart":)" + Record(BOARD) + "}");
    struct Case {
        const char* what;
        std::string text;
    };
    // The faults sit at different depths. Cases that pass through Encrypt decrypt properly, so the
    // parser or the checks on a record must catch them. In "nested past the limit" the brackets
    // alone reach MAX_DEPTH and the two objects around them go beyond it.
    const Case cases[] = {
        {"another key", UnderAnotherKey(R"({"5_heart":)" + Record(BOARD) + "}")},
        {"Base64 cut short", valid.substr(0, valid.size() - 5)},
        {"valid cipher, broken JSON", EncryptUtils::Encrypt(R"({"5_heart":{"cellStates":[[1,)")},
        {"JSON of the wrong types", EncryptUtils::Encrypt(R"({"5_heart":[true, "x"]})")},
        {"more than 4 MiB", std::string((4u << 20) + 1, 'A')},
        // Its warning used to print the cell, recursing once per level until the stack ran out.
        {"a cell nested a million deep",
         EncryptUtils::Encrypt(R"({"5_heart":{"cellStates":[[)" + std::string(1'000'000, '[') +
                               "]]}}")},
        {"nested past the limit",
         EncryptUtils::Encrypt(R"({"5_heart":{"cellStates":)" +
                               std::string(engine::Json::MAX_DEPTH, '[') +
                               std::string(engine::Json::MAX_DEPTH, ']') + "}}")},
        // Restoring used to make one life icon per life counted.
        {"two billion lives",
         EncryptUtils::Encrypt(R"({"5_heart":)" + Record(BOARD, "2147483647") + "}")},
        {"negative lives", EncryptUtils::Encrypt(R"({"5_heart":)" + Record(BOARD, "-1") + "}")},
        {"a thousand hints",
         EncryptUtils::Encrypt(R"({"5_heart":)" + Record(BOARD, "2", "1000") + "}")},
        {"a cell state of 4",
         EncryptUtils::Encrypt(R"({"5_heart":)" + Record("[[4,0,0,0,0]]") + "}")},
        // Stage lists showed "Saved" for these, and the stage then opened empty.
        {"a board of another size",
         EncryptUtils::Encrypt(R"({"5_heart":)" + Record("[[0,0,0],[0,0,0],[0,0,0]]") + "}")},
        {"a key that names no stage size",
         EncryptUtils::Encrypt(R"({"heart":)" + Record(BOARD) + "}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left, so that the count of one below speaks for this case
        // alone.
        for (const fs::path& kept : KeptAside())
            fs::remove(kept);
        // The stream is a temporary, closed at the end of the statement, so the whole text is on
        // disk before the store loads it. Binary mode keeps the length equal to the text's, which
        // the size check below needs.
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << c.text;

        // New in each round, so the counts start from zero for each case.
        testing_support::LogCapture log;
        Store().LoadSaveData();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_FALSE(Store().HasProgress(HEART.uniqueKey));

        Progress progress{std::vector<std::vector<CellState>>(5, std::vector<CellState>(5)), 1, 0,
                          false};
        // Another stage than the damaged one, so the save has something to write and the reload
        // can tell it from the old record.
        Store().SetProgress("5_cup", progress);
        // The damaged file is set aside by this save, not by the load, so KeptAside is read only
        // afterwards.
        ASSERT_TRUE(Store().SaveSaveData());
        auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        // The same length as the text written above: the file was kept whole, not written anew
        // from the records that could be read.
        EXPECT_EQ(fs::file_size(kept[0]), c.text.size());

        // Loading again shows that the new record comes from the file and not just from memory.
        Store().LoadSaveData();
        EXPECT_TRUE(Store().HasProgress("5_cup"));
        Store().DeleteProgress("5_cup");
    }
}

// Together with the cases of -1 lives and 1000 hints above, this pins the accepted range to 0 to
// 999, both ends included.
TEST_F(ProgressBadFilesTest, CountsAtTheEdgesOfTheRangeAreKept) {
    for (const char* count : {"0", "999"}) {
        SCOPED_TRACE(count);
        engine::Files::WriteAllTextAtomic(
            File(), EncryptUtils::Encrypt(R"({"5_heart":)" + Record(BOARD, count, count) + "}"));
        testing_support::LogCapture log;
        Store().LoadSaveData();
        Progress progress;
        // Asserted, because without a record the counts compared below would mean nothing.
        ASSERT_TRUE(Store().GetProgress(HEART, progress));
        EXPECT_EQ(progress.lifeCount, std::stoi(count));
        EXPECT_EQ(progress.hintCount, std::stoi(count));
        // Stricter than counting warnings: a valid file must load without a single log line.
        EXPECT_TRUE(log.lines.empty());
    }
}

}  // namespace
}  // namespace Quillfen::Nonogram
