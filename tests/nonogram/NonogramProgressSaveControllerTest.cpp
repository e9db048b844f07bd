/*
 * Checks how unfinished boards are kept between runs, by writing with one store and reading the
 * same temporary folder with a fresh one, so that only the file can carry a record across. The
 * path under test runs from SetProgress through SaveSaveData, JSON and EncryptUtils to
 * progress.dat, and back through LoadSaveData to HasProgress and GetProgress. A store must have
 * been loaded before it takes or writes records. Other tests put broken text, ill-fitting boards,
 * an oversized file or an unusable folder in the way, and check what is dropped, logged and kept
 * aside.
 */
#include "nonogram/NonogramProgressSaveController.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/FileWriteError.h"
#include "engine/Files.h"
#include "engine/SaveFailures.h"
#include "framework/storage/EncryptUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Nonogram {

// Each test works on stores of its own rather than on the one instance of the program.
class NonogramProgressSaveControllerTestPeer {
public:
    // The constructor is called by this class itself. std::make_unique would call it from library
    // code, which has no share in any access granted to the peer.
    static std::unique_ptr<NonogramProgressSaveController> NewStore() {
        return std::unique_ptr<NonogramProgressSaveController>(
            new NonogramProgressSaveController());
    }
};

namespace {

namespace fs = std::filesystem;
using Progress = NonogramProgressSaveController::Progress;
using Size = StageInfo::SizeType;

// The tests rely on uniqueKey being the size, an underscore and the name: "5_howTo" here and
// "10_abc" below. Several of them write these keys out by hand, so a change of the key format
// breaks them.
const StageInfo HOW_TO("howTo", 5, 5, Size::Five);
const StageInfo ABC("abc", 10, 10, Size::Ten);

// A board written row 0 (the bottom row) first, one digit per cell state.
std::vector<std::vector<CellState>> Board(const std::vector<std::string>& rows) {
    std::vector<std::vector<CellState>> board;
    for (const std::string& row : rows) {
        auto& cells = board.emplace_back();
        // The digit becomes the enum value unchecked, so rows may hold only 0 to 3: "12300" gives
        // Color, Cross, Wrong, None, None.
        for (char c : row)
            cells.push_back(static_cast<CellState>(c - '0'));
    }
    return board;
}

// Width comes first here, but the outer vector is the rows: Empty(4, 5) gives 5 rows of 4 cells,
// read as cellStates[y][x].
std::vector<std::vector<CellState>> Empty(int width, int height) {
    return std::vector<std::vector<CellState>>(height,
                                               std::vector<CellState>(width, CellState::None));
}

// Holds all four cell states, in rows that differ, so a state lost or a row moved on the way
// through the file shows up in a plain comparison.
Progress HowToProgress() {
    return {Board({"12300", "00000", "02000", "00003", "11111"}), 2, 1, true};
}

// Opposite corners hold different states, so mixed-up axes cannot pass: a transposed board would
// have Cross at [0][9] where Color belongs, and one with its rows reversed would have Color at
// [9][9].
Progress AbcProgress() {
    Progress progress{Empty(10, 10), 5, 0, false};
    progress.cellStates[0][9] = CellState::Color;
    progress.cellStates[9][0] = CellState::Cross;
    progress.cellStates[4][4] = CellState::Wrong;
    return progress;
}

// Sends the data folder to a temporary one for the length of each test. The folder member is built
// before the constructor body uses its path, and the destructor body clears the override before
// that member is destroyed.
class NonogramProgressSaveControllerTest : public testing::Test {
protected:
    NonogramProgressSaveControllerTest() { engine::DataFolder::SetOverride(folder.Path()); }
    ~NonogramProgressSaveControllerTest() override { engine::DataFolder::SetOverride({}); }

    fs::path File() const { return folder / NonogramProgressSaveController::FILE_NAME; }

    // A store as a new run of the game has it, after loading the file.
    static std::unique_ptr<NonogramProgressSaveController> LoadedStore() {
        // Nothing is shared with an earlier store in memory, so what this one knows comes from the
        // file as it is at this moment. Later saves by another store do not reach it.
        auto store = NonogramProgressSaveControllerTestPeer::NewStore();
        store->LoadSaveData();
        return store;
    }

    // Writes the text just as given, for files that are not valid cipher text. WriteJson goes
    // through here too, after enciphering, for tests that need JSON the store itself would not
    // produce.
    void WriteFile(const std::string& text) const {
        engine::Files::WriteAllTextAtomic(File(), text);
    }
    void WriteJson(const std::string& json) const { WriteFile(EncryptUtils::Encrypt(json)); }
    std::string FileText() const { return engine::Files::ReadAllText(File()).value_or(""); }
    std::string FileJson() const { return EncryptUtils::Decrypt(FileText()); }

    // Matches by the start of the name, so tests need not know what follows "damaged". Directory
    // order is unspecified, which is why callers first assert that there is exactly one file and
    // then use kept[0].
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("progress.dat.damaged"))
                kept.push_back(entry.path());
        }
        return kept;
    }

    testing_support::TempFolder folder;
    testing_support::LogCapture log;
};

TEST_F(NonogramProgressSaveControllerTest, RecordsSurviveASaveAndALoad) {
    auto store = LoadedStore();
    store->SetProgress(HOW_TO.uniqueKey, HowToProgress());
    store->SetProgress(ABC.uniqueKey, AbcProgress());
    ASSERT_TRUE(store->SaveSaveData());

    auto next = LoadedStore();
    Progress progress;
    ASSERT_TRUE(next->GetProgress(HOW_TO, progress));
    EXPECT_EQ(progress, HowToProgress());
    // The same variable is used again while it still holds the first record, so this also shows
    // that GetProgress replaces the old 5 x 5 board and counts instead of adding to them.
    ASSERT_TRUE(next->GetProgress(ABC, progress));
    EXPECT_EQ(progress, AbcProgress());
    EXPECT_FALSE(next->HasProgress("10_other"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(NonogramProgressSaveControllerTest, FileIsEncipheredCompactJsonWithTheBottomRowFirst) {
    auto store = LoadedStore();
    Progress progress{Empty(5, 5), 2, 1, true};
    progress.cellStates[0][0] = CellState::Color;
    store->SetProgress(HOW_TO.uniqueKey, progress);
    ASSERT_TRUE(store->SaveSaveData());

    // Base64 has no brace in its alphabet, so finding one would mean that the JSON had been
    // written in the clear.
    EXPECT_EQ(FileText().find('{'), std::string::npos);
    // The whole text is compared, so the order of the fields, the absence of spaces and the states
    // written as numbers are all part of the format. Reordering the fields in the writer fails
    // here even though a JSON reader would not mind.
    EXPECT_EQ(FileJson(),
              R"({"5_howTo":{"cellStates":[[1,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],)"
              R"([0,0,0,0,0]],"lifeCount":2,"hintCount":1,"isLifeMode":true}})");
}

TEST_F(NonogramProgressSaveControllerTest, TenByTenRecordHoldsTenRowsOfTen) {
    auto store = LoadedStore();
    store->SetProgress(ABC.uniqueKey, AbcProgress());
    ASSERT_TRUE(store->SaveSaveData());
    auto rows = nlohmann::json::parse(FileJson())["10_abc"]["cellStates"];
    ASSERT_EQ(rows.size(), 10u);
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 10u);
    EXPECT_EQ(rows[0][9], 1);  // cell (9, 0), bottom right
    EXPECT_EQ(rows[9][0], 2);  // cell (0, 9), top left
    EXPECT_EQ(rows[4][4], 3);
}

TEST_F(NonogramProgressSaveControllerTest, NoFileMeansNoRecordsAndTheFirstSaveMakesOne) {
    auto store = LoadedStore();
    EXPECT_FALSE(store->HasProgress(HOW_TO.uniqueKey));
    // Filled beforehand on purpose: a failed GetProgress must reset its output to a default
    // Progress, and an output that was already default could not show that.
    Progress progress = HowToProgress();
    EXPECT_FALSE(store->GetProgress(HOW_TO, progress));
    EXPECT_EQ(progress, Progress());
    EXPECT_FALSE(fs::exists(File()));

    store->SetProgress(ABC.uniqueKey, AbcProgress());
    ASSERT_TRUE(store->SaveSaveData());
    auto root = nlohmann::json::parse(FileJson());
    EXPECT_EQ(root.size(), 1u);
    EXPECT_TRUE(root.contains("10_abc"));
    EXPECT_TRUE(log.lines.empty());
}

// Without LoadSaveData the store drops what it is given and refuses to save. Otherwise a store
// that had not yet read the file could replace the records in it with its own few.
TEST_F(NonogramProgressSaveControllerTest, BeforeLoadingNothingIsFoundStoredOrWritten) {
    auto store = NonogramProgressSaveControllerTestPeer::NewStore();
    store->SetProgress(HOW_TO.uniqueKey, HowToProgress());
    EXPECT_FALSE(store->HasProgress(HOW_TO.uniqueKey));
    Progress progress;
    EXPECT_FALSE(store->GetProgress(HOW_TO, progress));
    EXPECT_FALSE(store->SaveSaveData());
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(NonogramProgressSaveControllerTest, DeletingRewritesTheFileWithTheOthers) {
    auto store = LoadedStore();
    store->SetProgress(HOW_TO.uniqueKey, HowToProgress());
    store->SetProgress(ABC.uniqueKey, AbcProgress());
    ASSERT_TRUE(store->SaveSaveData());

    store->DeleteProgress(HOW_TO.uniqueKey);
    ASSERT_TRUE(store->SaveSaveData());
    auto root = nlohmann::json::parse(FileJson());
    EXPECT_EQ(root.size(), 1u);
    EXPECT_TRUE(root.contains("10_abc"));

    // Replay of a stage without a record still writes the file, with the same records.
    std::string before = FileText();
    store->DeleteProgress("5_neverPlayed");
    ASSERT_TRUE(store->SaveSaveData());
    // Enciphering the same JSON twice gives different text, so a changed file proves that it was
    // written again, while the next check proves that its content stayed the same.
    EXPECT_NE(FileText(), before);
    EXPECT_EQ(FileJson(), EncryptUtils::Decrypt(before));
}

TEST_F(NonogramProgressSaveControllerTest, SettingAgainReplacesTheRecord) {
    auto store = LoadedStore();
    store->SetProgress(HOW_TO.uniqueKey, HowToProgress());
    Progress later = HowToProgress();
    later.lifeCount = 1;
    store->SetProgress(HOW_TO.uniqueKey, later);
    Progress progress;
    ASSERT_TRUE(store->GetProgress(HOW_TO, progress));
    EXPECT_EQ(progress.lifeCount, 1);
}

// A record no stage can take is left out when the file is read, so the stage list never shows
// "Saved" for a board that would not be restored; the file as it was is kept aside.
TEST_F(NonogramProgressSaveControllerTest, ARecordThatFitsNoStageIsLeftOutAtLoading) {
    // One record to be refused at loading. The key matters as much as the board, since its leading
    // number must name a stage size that the board has: "5_howTo" takes only 5 rows of 5.
    struct Case {
        const char* name;
        std::string key;
        std::vector<std::vector<CellState>> board;
    };
    const Case cases[] = {
        {"10 x 10 for a 5 x 5 stage", HOW_TO.uniqueKey, Empty(10, 10)},
        {"5 rows of 4", HOW_TO.uniqueKey, Empty(4, 5)},
        {"4 rows of 5", HOW_TO.uniqueKey, Empty(5, 4)},
        {"no rows", HOW_TO.uniqueKey, {}},
        {"5 x 5 for a 10 x 10 stage", ABC.uniqueKey, Empty(5, 5)},
        {"a key without a size", "howTo", Empty(5, 5)},
        {"a key of a size no stage has", "7_sun", Empty(7, 7)},
        {"a key that is only a size", "5", Empty(5, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files kept aside by the previous case would spoil the count of exactly one below.
        for (const fs::path& kept : KeptAside())
            fs::remove(kept);
        {
            auto store = LoadedStore();
            // SetProgress and the save accept the bad record without complaint; it is the next
            // load that filters it. The good record beside it shows that only the bad one is lost.
            store->SetProgress(c.key, {c.board, 2, 1, true});
            store->SetProgress("5_good", HowToProgress());
            ASSERT_TRUE(store->SaveSaveData());
        }
        const std::string original = FileText();

        // Cleared after the file is prepared, so the count of one warning below belongs to this
        // load alone.
        log.lines.clear();
        auto next = LoadedStore();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        // The quotes around the key matter for the case "5", which without them would also be
        // found in a message about "5_good".
        EXPECT_TRUE(log.Contains("\"" + c.key + "\""));
        EXPECT_FALSE(next->HasProgress(c.key));
        Progress progress = HowToProgress();
        EXPECT_FALSE(next->GetProgress(HOW_TO, progress));
        EXPECT_EQ(progress, Progress());
        EXPECT_TRUE(next->HasProgress("5_good"));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "asking again warns no more";

        ASSERT_TRUE(next->SaveSaveData());
        auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        // The copy is the file byte for byte as it was before the save, cipher text included, and
        // not a newly enciphered version of the same records.
        EXPECT_EQ(engine::Files::ReadAllText(kept[0]), original);
        EXPECT_TRUE(LoadedStore()->HasProgress("5_good"));
    }
}

TEST_F(NonogramProgressSaveControllerTest, HasProgressAnswersAsGetProgressWould) {
    auto store = LoadedStore();
    // This record never passes through a load, so the filter there cannot catch it. HasProgress
    // must judge the board itself, or the two answers would differ for a 10 x 10 board under a 5 x
    // 5 key.
    store->SetProgress(HOW_TO.uniqueKey, {Empty(10, 10), 2, 1, true});
    store->SetProgress(ABC.uniqueKey, AbcProgress());
    Progress progress;
    EXPECT_FALSE(store->HasProgress(HOW_TO.uniqueKey));
    EXPECT_FALSE(store->GetProgress(HOW_TO, progress));
    EXPECT_TRUE(store->HasProgress(ABC.uniqueKey));
    EXPECT_TRUE(store->GetProgress(ABC, progress));
}

TEST_F(NonogramProgressSaveControllerTest, UnusableBoardsAreLeftOutAndTheOtherRecordsKept) {
    // Written in exactly the compact form the store uses, because the file saved at the end of
    // each case is compared with this text character by character.
    const std::string good =
        R"("5_good":{"cellStates":[[1,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],)"
        R"([0,0,0,0,0]],"lifeCount":2,"hintCount":1,"isLifeMode":true})";
    struct Case {
        const char* name;
        const char* cellStates;
    };
    // These boards are sound JSON of whole numbers, but of the wrong shape or range. The huge
    // value is the largest unsigned 64-bit number: narrowed to a signed int before the range check
    // it would turn into -1, so the check has to see the full value.
    const Case cases[] = {
        {"rows of unequal length", "[[0,0,0,0,0],[0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]]"},
        {"a longer last row", "[[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0,0]]"},
        {"value 4", "[[0,0,0,0,0],[0,0,4,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]]"},
        {"value -1", "[[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,-1]]"},
        {"a huge value",
         "[[0,0,0,0,0],[0,0,0,0,0],[18446744073709551615,0,0,0,0],[0,0,0,0,0],"
         "[0,0,0,0,0]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& kept : KeptAside())
            fs::remove(kept);
        std::string original = "{" + good + R"(,"5_bad":{"cellStates":)" + c.cellStates +
                               R"(,"lifeCount":2,"hintCount":1,"isLifeMode":false}})";
        WriteJson(original);

        log.lines.clear();
        auto store = LoadedStore();
        EXPECT_FALSE(store->HasProgress("5_bad"));
        Progress progress;
        EXPECT_TRUE(store->GetProgress(StageInfo("good", 5, 5, Size::Five), progress));
        EXPECT_EQ(progress.cellStates[0][0], CellState::Color);
        EXPECT_TRUE(log.Contains("5_bad"));

        // The next save drops the unusable record, so the file as it was is kept aside first.
        ASSERT_TRUE(store->SaveSaveData());
        auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        // WriteJson enciphers internally and the test never sees that text, so the copy is
        // deciphered and compared with the JSON.
        EXPECT_EQ(EncryptUtils::Decrypt(engine::Files::ReadAllText(kept[0]).value_or("")),
                  original);
        EXPECT_EQ(FileJson(), "{" + good + "}");
    }
}

// The reader refuses a file over its limit, and with it every unfinished puzzle; so a save that
// would write such a file is refused as one on a full disk: told once, the old file kept whole.
TEST_F(NonogramProgressSaveControllerTest, ASaveThatTheReaderWouldRefuseIsRefusedAsAFullDisk) {
    // The record of failures already told belongs to the whole program, not to a store. It is
    // reset before and after, so that an earlier test cannot silence the notice expected here and
    // this one cannot silence a later test.
    engine::SaveFailures::Reset();
    std::vector<engine::FileWriteError::Fault> told;
    engine::SaveFailures::SetNotice([&](engine::FileWriteError::Fault f) { told.push_back(f); });
    const std::uintmax_t limit = NonogramProgressSaveController::MAX_FILE_SIZE;
    // What Encrypt makes of a plain text of n bytes: Base64 of the vector and the padded blocks.
    const auto enciphered = [](std::uintmax_t n) { return 4 * ((16 + 16 * (n / 16 + 1) + 2) / 3); };
    // Base64 alone turns three quarters of the limit into the full limit, and the vector and
    // padding come on top. The start is therefore too large, and counting down stops at the
    // largest plain text that fits.
    std::uintmax_t largestPlain = limit * 3 / 4;
    while (enciphered(largestPlain) > limit)
        --largestPlain;

    // A record whose long key fills the file to the byte: JSON costs the same per key character.
    const auto padding = [](size_t length) { return "20_" + std::string(length, 'p'); };
    auto store = LoadedStore();
    store->SetProgress(padding(1), {Empty(20, 20), 3, 2, false});
    ASSERT_TRUE(store->SaveSaveData());
    // The file saved with a one-letter key gives the fixed cost of the record. If that were 900
    // bytes and 1000 could fit, the key would need 1 + 100 letters.
    const size_t length = 1 + (largestPlain - FileJson().size());
    // The short-keyed record was only for measuring. Left in, it would push the padded file over
    // the limit.
    store->DeleteProgress(padding(1));
    store->SetProgress(padding(length), {Empty(20, 20), 3, 2, false});
    {
        SCOPED_TRACE("a file of the largest size that is read");
        ASSERT_TRUE(store->SaveSaveData());
        // Exact equality shows that the limit itself is still allowed, both for saving and for the
        // load that follows.
        EXPECT_EQ(fs::file_size(File()), limit);
        EXPECT_TRUE(LoadedStore()->HasProgress(padding(length)));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
    const std::string atTheLimit = FileText();
    {
        SCOPED_TRACE("one more board");
        store->SetProgress(HOW_TO.uniqueKey, HowToProgress());
        EXPECT_FALSE(store->SaveSaveData());
        EXPECT_EQ(told, std::vector{engine::FileWriteError::Fault::DiskFull});
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("progress.dat"));
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts on failure, and
        // each is as long as the size limit.
        EXPECT_TRUE(FileText() == atTheLimit) << "the old file stays";
        EXPECT_TRUE(store->HasProgress(HOW_TO.uniqueKey)) << "kept in memory";
        EXPECT_FALSE(store->SaveSaveData());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "told once while it lasts";

        auto next = LoadedStore();
        EXPECT_TRUE(next->HasProgress(padding(length)));
        EXPECT_FALSE(next->HasProgress(HOW_TO.uniqueKey));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
    {
        SCOPED_TRACE("room again");
        // Removing the padded record leaves only the small board that was refused before. It was
        // kept in memory, so this save writes it without another SetProgress.
        store->DeleteProgress(padding(length));
        EXPECT_TRUE(store->SaveSaveData());
        EXPECT_TRUE(LoadedStore()->HasProgress(HOW_TO.uniqueKey));
    }
    // The notice refers to the local vector told, so it is removed before that vector goes out of
    // scope.
    engine::SaveFailures::SetNotice({});
    engine::SaveFailures::Reset();
}

// A file of no bytes or a JSON null counts as having no records, not as damage, so nothing is set
// aside when it is overwritten. Enciphered empty text is different: the next test treats it as
// damaged.
TEST_F(NonogramProgressSaveControllerTest, AFileHoldingNothingStartsAStoreThatSaves) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"JSON null", EncryptUtils::Encrypt("null")},
        {"JSON null with spaces", EncryptUtils::Encrypt(" null\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.text);
        auto store = LoadedStore();
        EXPECT_FALSE(store->HasProgress(HOW_TO.uniqueKey));
        store->SetProgress(HOW_TO.uniqueKey, HowToProgress());
        ASSERT_TRUE(store->SaveSaveData());

        Progress progress;
        ASSERT_TRUE(LoadedStore()->GetProgress(HOW_TO, progress));
        EXPECT_EQ(progress, HowToProgress());
        EXPECT_TRUE(KeptAside().empty());
    }
}

// Works on its own copy and needs a text that is not empty. Choosing B where an A stood makes sure
// the character really changes, while the length and the Base64 alphabet stay valid, so the damage
// is not visible from the outside.
std::string FlipMiddleCharacter(std::string text) {
    char& c = text[text.size() / 2];
    c = c == 'A' ? 'B' : 'A';
    return text;
}

TEST_F(NonogramProgressSaveControllerTest, ADamagedFileStartsEmptyAndIsKeptAsideByTheNextSave) {
    // A real file to damage: the cipher of a 10 x 10 record.
    {
        auto store = LoadedStore();
        store->SetProgress(ABC.uniqueKey, AbcProgress());
        ASSERT_TRUE(store->SaveSaveData());
    }
    const std::string valid = FileText();
    const std::string record = R"("cellStates":[[0,1,2,3,0]],"lifeCount":2,"hintCount":1)";
    struct Case {
        const char* name;
        std::string text;
    };
    // The cases go inward layer by layer: Base64, cipher, JSON syntax, then the type of each
    // field. Cutting 8 characters leaves well-formed Base64 but no whole number of 16-byte blocks.
    // 4294967296 is 2 to the power 32, which would pass as 0 lives if cut down to a 32-bit int.
    const Case cases[] = {
        {"not Base64", "hello, world"},
        {"Base64 too short for the cipher", "AAAAAAAA"},
        {"one flipped character", FlipMiddleCharacter(valid)},
        {"cut short", valid.substr(0, valid.size() - 8)},
        {"no text inside", EncryptUtils::Encrypt("")},
        {"not JSON", EncryptUtils::Encrypt("{not json")},
        {"JSON cut short", EncryptUtils::Encrypt(R"({"5_a":{"cellStates":[[0,1)")},
        {"an array", EncryptUtils::Encrypt("[1,2]")},
        {"a number for a record", EncryptUtils::Encrypt(R"({"5_a":3})")},
        {"isLifeMode a number",
         EncryptUtils::Encrypt("{\"5_a\":{" + record + ",\"isLifeMode\":1}}")},
        {"lifeCount a string",
         EncryptUtils::Encrypt(R"({"5_a":{"cellStates":[],"lifeCount":"2","hintCount":1,)"
                               R"("isLifeMode":true}})")},
        {"lifeCount beyond int",
         EncryptUtils::Encrypt(R"({"5_a":{"cellStates":[],"lifeCount":4294967296,"hintCount":1,)"
                               R"("isLifeMode":true}})")},
        {"hintCount missing",
         EncryptUtils::Encrypt(R"({"5_a":{"cellStates":[],"lifeCount":2,"isLifeMode":true}})")},
        {"cellStates a string",
         EncryptUtils::Encrypt(R"({"5_a":{"cellStates":"x","lifeCount":2,"hintCount":1,)"
                               R"("isLifeMode":true}})")},
        {"a row that is a number",
         EncryptUtils::Encrypt(R"({"5_a":{"cellStates":[1],"lifeCount":2,"hintCount":1,)"
                               R"("isLifeMode":true}})")},
        {"a cell that is a string",
         EncryptUtils::Encrypt(R"({"5_a":{"cellStates":[["1"]],"lifeCount":2,"hintCount":1,)"
                               R"("isLifeMode":true}})")},
        {"a cell that is a fraction",
         EncryptUtils::Encrypt(R"({"5_a":{"cellStates":[[1.5]],"lifeCount":2,"hintCount":1,)"
                               R"("isLifeMode":true}})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& kept : KeptAside())
            fs::remove(kept);
        WriteFile(c.text);

        log.lines.clear();
        auto store = LoadedStore();
        EXPECT_FALSE(store->HasProgress(ABC.uniqueKey));
        EXPECT_FALSE(store->HasProgress("5_a"));
        // At least one, not exactly one: the number of warnings is left open, but the file must be
        // named in the log.
        EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("progress.dat"));
        // Loading only reads. Setting the damaged file aside is left to the save that would
        // otherwise overwrite it.
        EXPECT_EQ(FileText(), c.text) << "the damaged file stays until the next save";

        store->SetProgress(HOW_TO.uniqueKey, HowToProgress());
        ASSERT_TRUE(store->SaveSaveData());
        auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(engine::Files::ReadAllText(kept[0]), c.text);

        // The new file starts from what was set after the failed load, so it holds the new board
        // and nothing of the damaged file.
        auto next = LoadedStore();
        Progress progress;
        ASSERT_TRUE(next->GetProgress(HOW_TO, progress));
        EXPECT_EQ(progress, HowToProgress());
        EXPECT_FALSE(next->HasProgress(ABC.uniqueKey));
    }
}

TEST_F(NonogramProgressSaveControllerTest, AFolderThatCannotBeUsedIsLoggedNotThrown) {
    engine::Files::WriteAllTextAtomic(folder / "file", "in the way");
    // A plain file stands where a parent folder is needed, so the data folder can be neither
    // opened nor created.
    engine::DataFolder::SetOverride(folder / "file" / "palomir");

    auto store = LoadedStore();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    store->SetProgress(HOW_TO.uniqueKey, HowToProgress());
    // A failed load still counts as loaded: the store takes records and answers for them in
    // memory, unlike one on which LoadSaveData was never called.
    EXPECT_TRUE(store->HasProgress(HOW_TO.uniqueKey));
    EXPECT_FALSE(store->SaveSaveData());
    // The same fault as at loading: it was told then, and is not told again for every save.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Uses TEST without the fixture, so no temporary folder is set. It compares only the two addresses
// and asks for no load or save.
TEST(NonogramProgressSaveController, IsOneStoreForTheWholeProgram) {
    EXPECT_EQ(&NonogramProgressSaveController::Instance(),
              &NonogramProgressSaveController::Instance());
}

}  // namespace
}  // namespace Quillfen::Nonogram
