/*
 * Checks a reader that hands out whole lines from a file descriptor without waiting for more,
 * using a pipe as its input. The tests write to one end, close it or leave it open, and ask the
 * other for lines. An empty result can mean either nothing yet or nothing more, and Ended tells
 * the two apart.
 */
#include "engine/driver/LineReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The two ends of a pipe, closed with the object unless closed before.
struct Pipe {
    Pipe() {
        if (pipe(fds) != 0)
            throw std::runtime_error("no pipe");
    }
    ~Pipe() {
        for (int fd : fds) {
            if (fd >= 0)
                close(fd);
        }
    }
    int fds[2] = {-1, -1};
};

// The reader polls the reading end, as it would the driver's standard input.
class LineReaderTest : public testing::Test {
protected:
    void Write(const std::string& text) {
        ASSERT_EQ(write(ends.fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void CloseWriter() {
        close(ends.fds[1]);
        // Marks the end as closed so that the destructor does not close the same number again.
        ends.fds[1] = -1;
    }

    // Declared before the reader, which takes the reading end when it is constructed.
    Pipe ends;
    LineReader reader{ends.fds[0]};
};

TEST_F(LineReaderTest, GivesNothingWithoutWaitingWhenNothingCame) {
    EXPECT_EQ(reader.Next(), std::nullopt);
    EXPECT_FALSE(reader.Ended());
}

TEST_F(LineReaderTest, GivesOnlyWholeLines) {
    Write("frames 1\nfind Co");
    EXPECT_EQ(reader.Next(), "frames 1");
    // The unfinished "find Co" is kept back and joined with the next write.
    EXPECT_EQ(reader.Next(), std::nullopt);
    Write("unter\n\ntap Button\n");
    EXPECT_EQ(reader.Next(), "find Counter");
    EXPECT_EQ(reader.Next(), "");
    EXPECT_EQ(reader.Next(), "tap Button");
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST_F(LineReaderTest, TheLastLineNeedsNoBreakOnceTheInputEnds) {
    Write("frames 1\nquit");
    CloseWriter();
    EXPECT_EQ(reader.Next(), "frames 1");
    // The writer is gone, but "quit" has not been handed out yet, so the input does not count as
    // ended.
    EXPECT_FALSE(reader.Ended());
    EXPECT_EQ(reader.Next(), "quit");
    EXPECT_TRUE(reader.Ended());
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST_F(LineReaderTest, EndsWhenTheWriterCloses) {
    CloseWriter();
    EXPECT_EQ(reader.Next(), std::nullopt);
    EXPECT_TRUE(reader.Ended());
}

}  // namespace
}  // namespace engine
