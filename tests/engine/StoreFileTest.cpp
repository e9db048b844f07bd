/*
 * Checks the file that a store keeps its text in: loading it, saving it, and what happens when it
 * is damaged or cannot be written. Each test puts a file or folder at the store's path in a
 * temporary data folder, runs Load, Damaged and Save on a StoreFile, and then looks at the disk,
 * the captured log and the player's notices. Load finds faults of size and file type by itself,
 * while the store reports unusable text through Damaged after Load has returned it. A damaged file
 * is moved aside under a new name and not overwritten, by default when the next save comes.
 */
#include "engine/StoreFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SaveFailures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Fault = FileWriteError::Fault;

constexpr const char* NAME = "store.dat";

class StoreFileTest : public testing::Test {
protected:
    StoreFileTest() {
        SaveFailures::Reset();
        SaveFailures::SetNotice([this](Fault fault) { notices.push_back(fault); });
    }
    // The notice points into this fixture and the failure state is static, so both are cleared
    // before the members go.
    ~StoreFileTest() override {
        SaveFailures::SetNotice(nullptr);
        SaveFailures::Reset();
    }

    fs::path File() const { return data / NAME; }
    void Write(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    // A file that cannot be read gives "?", a text no test writes, so the comparison fails with a
    // readable value.
    std::string Read(const fs::path& path) const { return Files::ReadAllText(path).value_or("?"); }
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            // A match at position 0 makes this a test for the beginning of the name,
            // "store.dat.damaged-", whatever follows it.
            if (entry.path().filename().string().rfind(std::string(NAME) + ".damaged-", 0) == 0)
                kept.push_back(entry.path());
        }
        return kept;
    }

    // Members are destroyed in reverse order, so the engine outlives the data folder and the log
    // capture.
    Engine engine;
    testing_support::TempDataFolder data;
    testing_support::LogCapture log;
    std::vector<Fault> notices;
};

TEST_F(StoreFileTest, NoFileGivesNothingAndASaveWritesTheWholeText) {
    StoreFile file(NAME, 100, "nothing");
    EXPECT_EQ(file.Load(), std::nullopt);
    EXPECT_TRUE(file.Save("{\"a\":1}"));
    // A second object reads the file, so the text must have come from the disk and not from the
    // first object's memory.
    EXPECT_EQ(StoreFile(NAME, 100, "nothing").Load(), "{\"a\":1}");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(StoreFileTest, DamageIsToldOnceAndTheFileIsKeptAsideByTheNextSave) {
    struct Case {
        const char* name;
        std::function<void()> make;
        // Load gives the text, which the store then finds it cannot use.
        bool storeRefuses;
        const char* reason;
    };
    // The limit below is 10 bytes. "junk" fits and is returned by Load, while 11 bytes are refused
    // with a warning that names the limit.
    const Case cases[] = {
        {"text the store cannot use", [this] { Write("junk"); }, true, "not JSON"},
        {"larger than the limit", [this] { Write(std::string(11, 'x')); }, false, "10"},
        {"not a regular file", [this] { fs::create_directory(File()); }, false,
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What was kept aside may itself be a directory, as in the third case, so it is removed
        // with all it holds.
        for (const fs::path& old : KeptAside())
            fs::remove_all(old);
        fs::remove_all(File());
        c.make();
        log.lines.clear();

        StoreFile file(NAME, 10, "no records");
        const std::optional<std::string> text = file.Load();
        EXPECT_EQ(text.has_value(), c.storeRefuses);
        if (c.storeRefuses)
            file.Damaged("it is not JSON");
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_NE(log.lines[0].text.find(NAME), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find(c.reason), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find("no records"), std::string::npos) << log.lines[0].text;
        EXPECT_TRUE(KeptAside().empty()) << "a game that only looks writes nothing";

        EXPECT_TRUE(file.Save("{}"));
        // The second save finds a sound file and must not put that aside as well, so one kept file
        // remains.
        EXPECT_TRUE(file.Save("{}"));
        ASSERT_EQ(KeptAside().size(), 1u);
        if (c.storeRefuses) {
            EXPECT_EQ(Read(KeptAside()[0]), "junk");
        }
        EXPECT_EQ(Read(File()), "{}");
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "keeping it aside is only information";
    }
}

TEST_F(StoreFileTest, AStoreThatAsksHasTheDamagedFileKeptAsideAtOnce) {
    Write("junk");
    // With AtOnce the move happens inside Damaged, before any save. The later save then finds
    // nothing left to put aside.
    StoreFile file(NAME, 10, "no records", StoreFile::KeepAside::AtOnce);
    ASSERT_EQ(file.Load(), "junk");
    file.Damaged("it is not JSON");

    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(Read(KeptAside()[0]), "junk");
    EXPECT_FALSE(Files::Exists(File()));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(file.Save("{}"));
    EXPECT_EQ(KeptAside().size(), 1u);
}

TEST_F(StoreFileTest, ASaveLargerThanTheReaderTakesIsRefusedAsAFullDisk) {
    StoreFile file(NAME, 10, "no records");
    // The limit is inclusive: 10 bytes are saved and load again, 11 are refused. Without the check
    // in Save, a store could write a file that its own Load would then reject.
    ASSERT_TRUE(file.Save(std::string(10, 'a')));
    EXPECT_EQ(file.Load(), std::string(10, 'a'));

    EXPECT_FALSE(file.Save(std::string(11, 'b')));
    EXPECT_FALSE(file.Save(std::string(11, 'b')));

    // A refused save leaves the earlier contents untouched.
    EXPECT_EQ(Read(File()), std::string(10, 'a'));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "told once, not once per save";
    EXPECT_EQ(notices, std::vector<Fault>{Fault::DiskFull});
}

TEST_F(StoreFileTest, AFailedWriteIsToldAndTheNextOneWorksOnceItCan) {
    StoreFile file(NAME, 100, "no records");
    // A directory in the file's place makes the write fail. It has not been loaded, so it is not
    // known as damage and is not moved aside.
    fs::create_directory(File());
    EXPECT_FALSE(file.Save("{}"));
    EXPECT_EQ(notices.size(), 1u);
    fs::remove(File());
    EXPECT_TRUE(file.Save("{}"));
    EXPECT_EQ(Read(File()), "{}");
}

}  // namespace
}  // namespace engine
