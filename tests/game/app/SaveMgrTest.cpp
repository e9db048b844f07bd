/*
 * Checks how the settings held by SaveMgr travel between memory and the encrypted save.dat in the
 * data folder. The helpers write and read that file through the same EncryptUtils and Files calls
 * for every test, so a test can plant content, let SaveMgr load it, and compare the decrypted JSON
 * that a later save leaves. SaveMgr and AppMgr are reached as shared instances, and values in them
 * can carry over between steps, so tests set or load what they depend on first. A file that cannot
 * be read yields defaults at once but is moved aside only when the next save replaces it.
 */
#include "game/app/SaveMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "framework/storage/EncryptUtils.h"
#include "game/app/AppMgr.h"
#include "tests/game/app/AppFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillfen::Palomir::testing_app {
namespace {

namespace fs = std::filesystem;

class SaveMgrTest : public AppFixture {
protected:
    fs::path SavePath() const { return data / SaveMgr::SAVE_FILE_NAME; }
    void WriteSave(const std::string& json) {
        engine::Files::WriteAllTextAtomic(SavePath(), EncryptUtils::Encrypt(json));
    }
    std::string ReadSave() const {
        return EncryptUtils::Decrypt(engine::Files::ReadAllText(SavePath()).value_or(""));
    }
    // The files that Files::KeepAside made of save.dat.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            // The longer prefix leaves out save.dat itself, which lies in the same folder.
            if (entry.path().filename().string().starts_with("save.dat.damaged"))
                found.push_back(entry.path());
        }
        return found;
    }
};

TEST_F(SaveMgrTest, FirstStartHasTheDefaultsAndPausingWritesThem) {
    AppMgr::Instance();
    EXPECT_FALSE(engine::Files::Exists(SavePath()));
    EXPECT_EQ(SaveMgr::Instance().appSaveData.backgroundTextureIndex, 0);

    // Pausing is what triggers the write here; the test never calls Save itself.
    Engine().Pause(true);
    ASSERT_TRUE(engine::Files::Exists(SavePath()));
    EXPECT_EQ(ReadSave(), R"({"version":"1.0.1","backgroundTextureIndex":0})");
    // One line of Base64, nothing else.
    const std::string raw = *engine::Files::ReadAllText(SavePath());
    EXPECT_EQ(
        raw.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
}

TEST_F(SaveMgrTest, QuittingSavesTheChosenBackgroundForTheNextRun) {
    AppMgr::Instance();
    SaveMgr::Instance().SetBackground(2);
    Quit();
    // The new run has to get the index back from disk, so 2 rather than the default 0 shows that
    // quitting saved it.
    Restart();
    AppMgr::Instance();
    EXPECT_EQ(SaveMgr::Instance().appSaveData.backgroundTextureIndex, 2);
}

TEST_F(SaveMgrTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The rows are loaded one after another into the same store, so a missing member must go back
    // to its default and not keep the previous row's value. After "0.9", for instance, the empty
    // object has to give "1.0.1" again.
    struct Case {
        const char* json;
        std::string version;
        int index;
    } cases[] = {
        {R"({"backgroundTextureIndex":2})", "1.0.1", 2},
        {R"({"version":"0.9"})", "0.9", 0},
        {R"({})", "1.0.1", 0},
        {R"({"version":"1.0.1","backgroundTextureIndex":1,"theme":"night"})", "1.0.1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        WriteSave(c.json);
        testing_support::LogCapture log;
        SaveMgr::Instance().Load();
        EXPECT_EQ(SaveMgr::Instance().appSaveData.version, c.version);
        EXPECT_EQ(SaveMgr::Instance().appSaveData.backgroundTextureIndex, c.index);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

TEST_F(SaveMgrTest, ADamagedFileGivesTheDefaultsAndIsKeptAsideByTheNextSave) {
    const std::string wrongKey =
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";  // 32 bytes: padding that does not check
    // The last row holds 4294967296, which is 2 to the power 32. Cut down to 32 bits it would
    // become 0, the same as the default, so only the warning shows that it was refused.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not Base64", "this is not a save"},
        {"empty", ""},
        {"another key", wrongKey},
        {"not JSON", EncryptUtils::Encrypt("backgroundTextureIndex=2")},
        {"not an object", EncryptUtils::Encrypt("[2]")},
        {"a string index", EncryptUtils::Encrypt(R"({"backgroundTextureIndex":"2"})")},
        {"an index beyond 32 bits",
         EncryptUtils::Encrypt(R"({"backgroundTextureIndex":4294967296})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies left by the previous row would spoil the counts below.
        for (const fs::path& old : KeptAside())
            fs::remove(old);
        engine::Files::WriteAllTextAtomic(SavePath(), c.bytes);
        SaveMgr& save = SaveMgr::Instance();
        // 7 is neither the default nor in any row, so reading 0 afterwards proves that Load reset
        // the value.
        save.appSaveData.backgroundTextureIndex = 7;
        {
            testing_support::LogCapture log;
            save.Load();
            EXPECT_TRUE(log.Contains("save.dat is damaged"));
        }
        EXPECT_EQ(save.appSaveData.backgroundTextureIndex, 0);
        EXPECT_EQ(save.appSaveData.version, "1.0.1");
        // Loading alone leaves the file where it is.
        EXPECT_TRUE(KeptAside().empty());

        save.SetBackground(1);
        testing_support::LogCapture log;
        ASSERT_TRUE(save.Save());
        const std::vector<fs::path> aside = KeptAside();
        ASSERT_EQ(aside.size(), 1u);
        // The copy holds the damaged bytes unchanged, still in the form they had on disk.
        EXPECT_EQ(engine::Files::ReadAllText(aside[0]).value_or("?"), c.bytes);
        EXPECT_EQ(ReadSave(), R"({"version":"1.0.1","backgroundTextureIndex":1})");
        // Only once: the new file is sound.
        ASSERT_TRUE(save.Save());
        EXPECT_EQ(KeptAside().size(), 1u);
    }
}

TEST_F(SaveMgrTest, SetBackgroundTellsTheListenersAndDoesNotSave) {
    SaveMgr& save = SaveMgr::Instance();
    save.Load();
    std::vector<int> told;
    // The store may outlive this test, so the listener must not outlive `told`.
    const auto listener =
        save.backgroundIndexChangeAction.Add([&](int index) { told.push_back(index); });
    save.SetBackground(2);
    save.SetBackground(2);
    save.backgroundIndexChangeAction.Remove(listener);
    // Setting the same index again still calls the listeners; there is no check for an unchanged
    // value.
    EXPECT_EQ(told, (std::vector<int>{2, 2}));
    EXPECT_EQ(save.appSaveData.backgroundTextureIndex, 2);
    EXPECT_FALSE(engine::Files::Exists(SavePath()));
}

}  // namespace
}  // namespace Quillfen::Palomir::testing_app
