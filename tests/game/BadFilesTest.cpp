// The game's own files damaged on purpose: save.dat, complete.json and the catalogue asset. Each
// fault gives one warning, the defaults, a game that goes on saving, and a save file kept aside
// before anything replaces it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Crypto.h"
#include "engine/Json.h"
#include "framework/storage/EncryptUtils.h"
#include "game/app/SaveMgr.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataFolder.h"

namespace Quillfen::Palomir {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using testing_support::LogCapture;

// Matches on the prefix alone, so whatever follows "damaged-" in the name plays no part. Directory
// order is unspecified; the tests first assert that there is one match and only then use kept[0].
std::vector<fs::path> KeptAside(const fs::path& folder, const std::string& name) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".damaged-"))
            kept.push_back(entry.path());
    }
    return kept;
}

// Balanced arrays, so depth 3 gives "[[[]]]" and the text stays well-formed JSON. Callers put
// Deep(MAX_DEPTH) inside an object or array of their own, which makes MAX_DEPTH + 1 levels, one
// past the limit.
std::string Deep(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Builds a Base64 payload that decodes cleanly but was encrypted under a different 16-byte key.
// The 16 bytes of 7 serve as the IV and stay in front of the cipher text, so the cipher has to be
// made before anything is appended to payload.
std::string UnderAnotherKey(const std::string& text) {
    const std::string key = "another key 1234";
    std::vector<uint8_t> payload(16, 7);
    auto cipher =
        engine::Crypto::AesCbcEncrypt(std::vector<uint8_t>(key.begin(), key.end()), payload,
                                      std::vector<uint8_t>(text.begin(), text.end()));
    payload.insert(payload.end(), cipher.begin(), cipher.end());
    return engine::Crypto::Base64Encode(payload);
}

TEST(SaveMgrBadFiles, EachFaultGivesOneWarningTheDefaultsAndTheFileKeptAside) {
    testing_support::TempDataFolder data;
    const std::string good =
        EncryptUtils::Encrypt(R"({"version":"1.0.1","backgroundTextureIndex":2})");
    struct Case {
        const char* what;
        std::string text;
    };
    // No text holds an index of 0, so reading 0 afterwards means the file was refused. 2147483648
    // is one more than a signed 32-bit integer holds; 18446744073709551615 is 2^64 - 1, whose bits
    // read as -1 in a signed 64-bit integer. The oversized text is 4194308 characters, four past 4
    // MiB.
    const Case cases[] = {
        {"another key", UnderAnotherKey(R"({"backgroundTextureIndex":2})")},
        {"Base64 cut short", good.substr(0, good.size() - 6)},
        {"valid cipher, broken JSON", EncryptUtils::Encrypt(R"({"backgroundTextureIndex":2)")},
        {"JSON of the wrong types", EncryptUtils::Encrypt(R"({"backgroundTextureIndex":"2"})")},
        {"an index past the 32-bit range",
         EncryptUtils::Encrypt(R"({"backgroundTextureIndex":2147483648})")},
        // It used to be read as -1.
        {"an index past the 64-bit signed range",
         EncryptUtils::Encrypt(R"({"backgroundTextureIndex":18446744073709551615})")},
        {"more than 4 MiB", std::string((4u << 20) + 4, 'A')},
        {"nested past the limit", EncryptUtils::Encrypt(R"({"backgroundTextureIndex":2,"x":)" +
                                                        Deep(engine::Json::MAX_DEPTH) + "}")},
    };
    // One manager serves all the cases. After the first case it still holds index 1 from the last
    // reload, so the 0 expected after Load shows that a bad file resets the memory instead of
    // leaving it as it was.
    SaveMgr& mgr = SaveMgr::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files kept by the case before would spoil the count of exactly one below.
        for (const fs::path& kept : KeptAside(data.Path(), SaveMgr::SAVE_FILE_NAME))
            fs::remove(kept);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before Load reads it.
        std::ofstream(data / SaveMgr::SAVE_FILE_NAME, std::ios::binary | std::ios::trunc) << c.text;
        LogCapture log;
        mgr.Load();
        EXPECT_EQ(mgr.appSaveData.backgroundTextureIndex, 0);

        // 1 is neither the default 0 nor the 2 in the damaged texts, so the last Load can only
        // have it from the newly saved file.
        mgr.SetBackground(1);
        ASSERT_TRUE(mgr.Save());
        // Reading it was told; keeping it aside is not told again.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        auto kept = KeptAside(data.Path(), SaveMgr::SAVE_FILE_NAME);
        ASSERT_EQ(kept.size(), 1u);
        // The size identifies the kept file as the damaged one, not the save that replaced it.
        EXPECT_EQ(fs::file_size(kept[0]), c.text.size());
        mgr.Load();
        EXPECT_EQ(mgr.appSaveData.backgroundTextureIndex, 1);
    }
}

class NonogramMgrBadFilesTest : public testing_catalogue::CatalogueFixture {};

TEST_F(NonogramMgrBadFilesTest, AHugeOrDeepRecordGivesOneWarningAndIsKeptAside) {
    // Both records are well-formed and begin with a real stage key, so only size or depth can rule
    // them out, and "5_heart" must be lost with the rest.
    const std::string cases[] = {
        "[\"5_heart\", \"" + std::string(4u << 20, 'x') + "\"]",
        "[\"5_heart\", " + Deep(engine::Json::MAX_DEPTH) + "]",
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged.substr(0, 80));
        for (const fs::path& kept : KeptAside(data.Path(), NonogramMgr::COMPLETE_FILE_NAME))
            fs::remove(kept);
        WriteComplete(damaged);
        Restart();
        // Cleared after the restart but before Mgr(), so the complaint made while the manager
        // reads the record is counted and earlier lines are not.
        log.lines.clear();
        NonogramMgr& mgr = Mgr();
        EXPECT_FALSE(mgr.IsCompleteStage("5_heart"));

        mgr.SetCompleteStage("5_cup");
        mgr.SaveCompleteData();
        // Reading it was told; keeping it aside is not told again.
        int complaints = 0;
        // Each matching line adds 1. Info lines and complaints about other files are left out.
        for (const auto& line : log.lines) {
            complaints += line.level != LogLevel::Info &&
                          line.text.find("complete.json") != std::string::npos;
        }
        EXPECT_EQ(complaints, 1);
        EXPECT_EQ(ReadComplete(), R"(["5_cup"])");
        auto kept = KeptAside(data.Path(), NonogramMgr::COMPLETE_FILE_NAME);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(fs::file_size(kept[0]), damaged.size());
    }
}

TEST_F(NonogramMgrBadFilesTest, ACatalogueNestedTooDeepGivesEmptyHalls) {
    // Reading the floors used to copy this value, recursing once per level until the stack ran
    // out.
    WriteAsset("catalogue.json", R"({"normalFloors":)" + std::string(1'000'000, '[') + "}");
    Restart();
    log.lines.clear();
    NonogramMgr& mgr = Mgr();
    EXPECT_TRUE(log.Contains("not a JSON object"));
    EXPECT_TRUE(mgr.firstFloorStageInfo.stageInfosUniqueKeys.empty());
    // The four big-stage floors exist even when the catalogue supplies nothing.
    EXPECT_EQ(mgr.bigNonogramController->bigStageFloors.size(), 4u);
}

}  // namespace
}  // namespace Quillfen::Palomir
