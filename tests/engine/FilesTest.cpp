/*
 * Runs the Files helpers against real files in a scratch folder that each test makes for itself.
 * Put plants content without going through Files, and Names lists what is left, so a stray
 * temporary file shows up as an extra entry. Tests about warnings create a LogCapture after their
 * setup and inspect the lines it gathers. Two cases need help from the system: FifoRescue runs a
 * watcher thread so that a blocking open cannot hang the test, and DeadProcessId forks a child to
 * obtain the id of a process that has ended.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempFolder;

// Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of the
// statement, so the file is complete before the test goes on.
void Put(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order, so the names are sorted to be comparable with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, WrittenTextReadsBackAndReplacesTheOldFile) {
    TempFolder folder;
    fs::path file = folder / "save.dat";
    Files::WriteAllTextAtomic(file, "first");
    // The explicit length keeps the text from ending at its nul: 6 characters, the nul and 8 more
    // make 15.
    Files::WriteAllTextAtomic(file, std::string("second\0with nul", 15));
    EXPECT_EQ(Files::ReadAllText(file), std::string("second\0with nul", 15));
    // The temporary file is gone: only the target is left.
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"save.dat"});
}

TEST(Files, BytesReadBackExactly) {
    TempFolder folder;
    // More than 65536 bytes, so stopping after 64 KiB would show. Multiplying by 13, an odd
    // number, runs through all 256 byte values, nul and newline included.
    std::vector<uint8_t> bytes(70000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 13);
    Files::WriteAllBytesAtomic(folder / "blob", bytes);
    EXPECT_EQ(Files::ReadAllBytes(folder / "blob"), bytes);
    // An empty file must give a present but empty value, which differs from the nullopt of a
    // missing file.
    Files::WriteAllBytesAtomic(folder / "empty", {});
    EXPECT_EQ(Files::ReadAllBytes(folder / "empty"), std::vector<uint8_t>{});
}

TEST(Files, MissingFileIsEmptyWithoutAWarning) {
    TempFolder folder;
    LogCapture log;
    EXPECT_FALSE(Files::ReadAllBytes(folder / "nothing").has_value());
    EXPECT_FALSE(Files::ReadAllText(folder / "nothing").has_value());
    EXPECT_TRUE(log.lines.empty());
}

TEST(Files, OversizedFileOrFolderIsRefusedWithAWarning) {
    TempFolder folder;
    Put(folder / "big", std::string(101, 'x'));
    fs::create_directory(folder / "dir");
    LogCapture log;
    // The limit is inclusive: 101 bytes are refused at 100 and accepted at 101.
    EXPECT_FALSE(Files::ReadAllText(folder / "big", 100).has_value());
    EXPECT_TRUE(log.Contains("limit of 100"));
    EXPECT_EQ(Files::ReadAllText(folder / "big", 101), std::string(101, 'x'));
    EXPECT_FALSE(Files::ReadAllBytes(folder / "dir").has_value());
    // One warning for the big file and one for the folder; the accepted read between them adds
    // none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// Opens the FIFO's other end once `patience` has passed, which releases a reader blocked in
// opening it, and tells whether it had to.
class FifoRescue {
public:
    FifoRescue(fs::path fifo_, std::chrono::seconds patience)
        : fifo(std::move(fifo_)), thread([this, patience] { Watch(patience); }) {}
    // Joins the thread even when a test leaves early, because destroying a joinable std::thread
    // ends the program.
    ~FifoRescue() { Stop(); }
    // True when the reader had to be released.
    bool Stop() {
        {
            // Setting done under the mutex means the watcher cannot miss it between testing it and
            // going to sleep. The lock is released before the join, since Watch needs it to
            // return.
            std::lock_guard lock(mutex);
            done = true;
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
        // Read without the lock because the thread has ended by now. A second call, such as the
        // destructor's, skips the join and gives the same answer.
        return rescued;
    }

private:
    void Watch(std::chrono::seconds patience) {
        std::unique_lock lock(mutex);
        // wait_for returns the predicate's value, so true means Stop came in time and nobody had
        // to be released.
        if (wake.wait_for(lock, patience, [this] { return done; }))
            return;
        // Succeeds only while a reader has the FIFO open, so keep trying until one has.
        while (!done) {
            // With O_NONBLOCK this fails at once while no reader is there. A blocking open would
            // wait with the mutex held, and Stop could never get in.
            int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                rescued = true;
                return;
            }
            // Gives up the mutex while waiting, which lets Stop set done between two attempts.
            wake.wait_for(lock, std::chrono::milliseconds(10));
        }
    }

    fs::path fifo;
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    bool rescued = false;
    // Declared last because members are built in this order and the thread uses the ones above as
    // soon as it starts.
    std::thread thread;
};

TEST(Files, AFifoInThePlaceOfAFileIsRefusedAtOnce) {
    TempFolder folder;
    const fs::path fifo = folder / "prefs.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    LogCapture log;
    std::string why;
    FifoRescue rescue(fifo, std::chrono::seconds(5));
    // The reason is delivered through why, and the log is expected to stay empty.
    EXPECT_FALSE(Files::ReadAllText(fifo, Files::DEFAULT_MAX_SIZE, &why).has_value());
    EXPECT_FALSE(rescue.Stop()) << "the read waited for a writer";
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
    EXPECT_TRUE(log.lines.empty());
    // It can be kept aside like any damaged file.
    const fs::path kept = Files::KeepAside(fifo);
    EXPECT_TRUE(fs::is_fifo(kept));
    EXPECT_FALSE(Files::Exists(fifo));
}

TEST(Files, FailedWriteLeavesTheOldContentAndNoTemporaryFile) {
    TempFolder folder;
    // Renaming a file over a folder fails for every user, root included.
    fs::create_directory(folder / "taken");
    // The entry inside shows afterwards that the folder was neither replaced nor emptied.
    Put(folder / "taken" / "inside", "old");
    EXPECT_THROW(Files::WriteAllTextAtomic(folder / "taken", "new"), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
    EXPECT_EQ(Files::ReadAllText(folder / "taken" / "inside"), "old");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"taken"});
}

// What a kill inside a write leaves: the temporary file of a run that is gone.
std::string Leftover(const std::string& file, pid_t pid, int counter) {
    // For example, file "save.dat", pid 42 and counter 3 give ".save.dat.tmp-42-3".
    return "." + file + ".tmp-" + std::to_string(pid) + "-" + std::to_string(counter);
}

// The child leaves through _exit, which skips exit handlers and does not flush buffers copied from
// the parent. waitpid then reaps it, since an unreaped child still counts as an existing process.
pid_t DeadProcessId() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(Files, TemporaryNamesTakenByAnEarlierRunOfTheSameProcessIdDoNotFailTheSave) {
    TempFolder folder;
    // The next names this process would take, as a killed run with the same id left them.
    Files::WriteAllTextAtomic(folder / "save.dat", "first");
    // Occupies counters 0 to 199, so the save has to get past names that already exist.
    for (int counter = 0; counter < 200; ++counter)
        Put(folder / Leftover("save.dat", ::getpid(), counter), "half");
    Files::WriteAllTextAtomic(folder / "save.dat", "second");
    EXPECT_EQ(Files::ReadAllText(folder / "save.dat"), "second");
}

TEST(Files, ASaveRemovesTheTemporaryFilesOfKilledRunsOnly) {
    TempFolder folder;
    const pid_t dead = DeadProcessId();
    // One entry for each reason to leave a file alone; the target itself is listed because the
    // save creates it.
    const std::vector<std::string> kept = {
        Leftover("save.dat", ::getpid(), 999999),  // this run's: it may be writing
        Leftover("save.dat", ::getppid(), 0),      // a running process's
        Leftover("other.dat", dead, 0),            // another file's
        ".save.dat.tmp-x-1",                       // not one of ours
        "save.dat",
    };
    Put(folder / Leftover("save.dat", dead, 3), "half");
    for (const std::string& name : kept) {
        if (name != "save.dat")
            Put(folder / name, "half");
    }
    Files::WriteAllTextAtomic(folder / "save.dat", "new");
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder.Path()), expected);
}

TEST(Files, WriteIntoAMissingFolderThrowsWithTheReason) {
    TempFolder folder;
    try {
        Files::WriteAllTextAtomic(folder / "no" / "file", "x");
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        // The message must carry the system's own text for the error, not just say that the write
        // failed.
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos)
            << e.what();
    }
}

TEST(Files, WriteIntoAReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    TempFolder folder;
    Files::WriteAllTextAtomic(folder / "prefs.json", "old");
    // Without write permission no entry can be created or renamed in the folder, while the old
    // file stays readable.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(Files::WriteAllTextAtomic(folder / "prefs.json", "new"), std::runtime_error);
    // Restored before the test ends, because entries of a folder without write permission cannot
    // be deleted.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(Files::ReadAllText(folder / "prefs.json"), "old");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"prefs.json"});
}

TEST(Files, CreateDirectoriesMakesEveryLevel) {
    TempFolder folder;
    Files::CreateDirectories(folder / "a" / "b" / "c");
    EXPECT_TRUE(Files::Exists(folder / "a" / "b" / "c"));
    EXPECT_FALSE(Files::Exists(folder / "a" / "x"));
}

TEST(Files, KeepAsideMovesTheFileWithoutReplacingAnEarlierOne) {
    TempFolder folder;
    fs::path file = folder / "prefs.json";
    Put(file, "first damage");
    fs::path first = Files::KeepAside(file);
    // The first move freed the name, so this creates a new file to be kept aside beside the
    // earlier one.
    Put(file, "second damage");
    fs::path second = Files::KeepAside(file);

    EXPECT_FALSE(Files::Exists(file));
    EXPECT_NE(first, second);
    for (const fs::path& kept : {first, second}) {
        EXPECT_EQ(kept.parent_path(), folder.Path());
        // rfind with position 0 matches only at the start, which makes it a prefix test.
        EXPECT_EQ(kept.filename().string().rfind("prefs.json.damaged-", 0), 0u) << kept;
    }
    EXPECT_EQ(Files::ReadAllText(first), "first damage");
    EXPECT_EQ(Files::ReadAllText(second), "second damage");
}

TEST(Files, KeepAsideOfAMissingFileThrows) {
    TempFolder folder;
    EXPECT_THROW(Files::KeepAside(folder / "nothing"), std::runtime_error);
}

}  // namespace
}  // namespace engine
