/*
 * Checks how command line arguments become a LaunchOptions, which texts are refused and what the
 * usage text shows. Most tests go through the local Parse, which reads the engine's own options.
 * The last one parses with a mixed table through CommandLine::Parse first and hands the result to
 * LaunchOptions::From, the route for an application that adds options. Refusals are
 * std::invalid_argument, and their messages must name the argument at fault.
 */
#include "engine/LaunchOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Taking a vector lets tests pass a braced list. The views point at string literals, so they stay
// valid after the vector is gone.
LaunchOptions Parse(std::vector<std::string_view> args) {
    return LaunchOptions::Parse(args);
}

TEST(LaunchOptions, NoArgumentsRunAWindowWithTheDefaults) {
    const LaunchOptions options = Parse({});
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.driver);
    EXPECT_FALSE(options.screenshot);
    EXPECT_TRUE(options.dataFolder.empty());
    // 0 by 0 is what remains when no size was asked for; --size itself refuses a zero width.
    EXPECT_EQ(options.size, Vector2Int(0, 0));
}

TEST(LaunchOptions, ReadsEveryOption) {
    const LaunchOptions options =
        Parse({"--headless", "--driver", "--screenshot", "out dir/a.png", "2.5", "--data-dir",
               "/tmp/d", "--size", "360x640", "--version", "-h"});
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.driver);
    ASSERT_TRUE(options.screenshot);
    EXPECT_EQ(options.screenshot->file, "out dir/a.png");
    EXPECT_EQ(options.screenshot->seconds, 2.5);
    EXPECT_EQ(options.dataFolder, "/tmp/d");
    EXPECT_EQ(options.size, Vector2Int(360, 640));
    EXPECT_TRUE(options.version);
    EXPECT_TRUE(options.help);
}

TEST(LaunchOptions, AValueMayFollowItsOptionAfterAnEqualsSign) {
    // --screenshot takes two values: the file follows the equals sign and the seconds come as the
    // next argument.
    const LaunchOptions options =
        Parse({"--data-dir=/tmp/d", "--size=360x640", "--screenshot=a=b.png", "3"});
    EXPECT_EQ(options.dataFolder, "/tmp/d");
    EXPECT_EQ(options.size, Vector2Int(360, 640));
    ASSERT_TRUE(options.screenshot);
    EXPECT_EQ(options.screenshot->file, "a=b.png") << "only the first = splits";
    EXPECT_EQ(options.screenshot->seconds, 3);
    // After "=" a value is taken as it is, even one that looks like an option.
    EXPECT_EQ(Parse({"--data-dir=--headless"}).dataFolder, "--headless");
    // A lone dash is accepted as a value although it starts like an option.
    EXPECT_EQ(Parse({"--data-dir", "-"}).dataFolder, "-");
}

TEST(LaunchOptions, TheLastOfARepeatedOptionWins) {
    const LaunchOptions options = Parse({"--size", "10x20", "--size", "30X40"});
    // The capital X also shows that the separator may be in either case.
    EXPECT_EQ(options.size, Vector2Int(30, 40));
}

TEST(LaunchOptions, RefusesWhatItCannotRead) {
    // mentions is a piece the error message must contain, usually the offending argument, so that
    // the user can see what to correct.
    const struct {
        std::vector<std::string_view> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"game.map"}, "game.map"},
        {{"--screenshot"}, "--screenshot"},
        {{"--screenshot", "a.png"}, "--screenshot"},
        {{"--screenshot", "a.png", "soon"}, "soon"},
        {{"--screenshot", "a.png", "-1"}, "-1"},
        {{"--screenshot", "a.png", "inf"}, "inf"},
        {{"--screenshot", "", "1"}, "file"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", ""}, "folder"},
        {{"--size"}, "--size"},
        {{"--size", "540"}, "540"},
        {{"--size", "540x"}, "540x"},
        {{"--size", "x960"}, "x960"},
        {{"--size", "0x960"}, "0x960"},
        {{"--size", "-5x960"}, "-5x960"},
        {{"--size", "540x960px"}, "540x960px"},
        {{"--size", "99999x960"}, "99999x960"},
        {{"--size="}, "--size"},
        {{"--data-dir="}, "folder"},
        {{"--headless=yes"}, "takes no value"},
        {{"--bogus=1"}, "--bogus"},
        // An option where a value belongs is a slip, not a folder named after the option.
        {{"--data-dir", "--headless"}, "--data-dir=--headless"},
        {{"--data-dir", "-h"}, "not the option \"-h\""},
        {{"--screenshot", "a.png", "--driver"}, "--driver"},
        {{"--screenshot=a.png", "--driver"}, "--driver"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (auto a : c.args)
            line += std::string(a) + " ";
        SCOPED_TRACE(line);
        try {
            Parse(c.args);
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(LaunchOptions, UsageNamesTheProgramAndEveryOptionOfBothTables) {
    const CommandLine::Option game[] = {{"--scene", nullptr, "NAME", "open the scene NAME"}};
    const std::string usage = LaunchOptions::Usage("palomir", game);
    // The spaces after "--scene NAME" check that the help text is set off in a padded column, for
    // the application's options as well.
    for (const char* part :
         {"Usage: palomir", "--headless", "--screenshot FILE SECONDS", "--driver", "--data-dir DIR",
          "--size WIDTHxHEIGHT", "--version", "-h, --help", "--scene NAME   ", "--data-dir=DIR"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
    // Wrapped for a terminal: no line wider than 79 columns.
    size_t start = 0;
    // end - start is the length of a line without its newline.
    for (size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
}

TEST(LaunchOptions, AnApplicationsOptionsAreReadBesideTheEnginesAndLeftToIt) {
    // The first entry of OPTIONS has to be --headless, because it is the only engine option in
    // this table and the arguments below use it.
    const CommandLine::Option both[] = {LaunchOptions::OPTIONS[0],
                                        {"--scene", nullptr, "NAME", ""},
                                        {"--dev-keys", nullptr, "", ""}};
    const std::vector<std::string_view> args = {"--scene=Main", "--headless", "--dev-keys"};
    const auto given = CommandLine::Parse(args, both);
    // The results keep the order of the arguments, so --scene comes first although the table lists
    // it second.
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(std::string(given[0].option->name), "--scene");
    ASSERT_EQ(given[0].values.size(), 1u);
    EXPECT_EQ(given[0].values[0], "Main");
    // From picks out the engine's options and passes over --scene and --dev-keys without an error.
    EXPECT_TRUE(LaunchOptions::From(given).headless);
    // Without the application's table its options are unknown.
    EXPECT_THROW(LaunchOptions::Parse(args), std::invalid_argument);
}

}  // namespace
}  // namespace engine
