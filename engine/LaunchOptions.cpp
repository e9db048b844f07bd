/*
 * Turns the command-line arguments into a LaunchOptions value and holds the help text. Parse walks
 * the arguments once, left to right, and hands sizes and times to small helpers that check the
 * whole text. Any fault leaves as std::invalid_argument, so a caller gets either complete options
 * or none.
 */
#include "engine/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/Texture.h"

namespace engine {

namespace {

std::invalid_argument Bad(const std::string& message) {
    return std::invalid_argument(message);
}

// Reads one side of a size; `whole` is the full argument, kept for the message. Text left over
// after the digits is refused, so "600px" fails, as does a number too large for int.
int Dimension(std::string_view text, std::string_view whole) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > Texture::MAX_SIZE) {
        throw Bad("--size wants WIDTHxHEIGHT with each 1.." + std::to_string(Texture::MAX_SIZE) +
                  ", not \"" + std::string(whole) + "\"");
    }
    return value;
}

// Splits at the first x: "800x600" gives "800" and "600". A second x stays in the height part, so
// "800x600x2" fails in Dimension.
Vector2Int Size(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        throw Bad("--size wants WIDTHxHEIGHT, not \"" + std::string(text) + "\"");
    return {Dimension(text.substr(0, x), text), Dimension(text.substr(x + 1), text)};
}

double Seconds(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", so being finite is checked apart from the sign.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value) || value < 0) {
        throw Bad("--screenshot wants a time of 0 seconds or more, not \"" + std::string(text) +
                  "\"");
    }
    return value;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> args) {
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The values an option takes, checked to be there.
        auto value = [&](int count, const char* what) {
            // The last value would sit at i + count, which must be a valid index. With three
            // arguments, --screenshot at 0 needs index 2 and passes; at 1 it needs index 3 and
            // throws.
            if (i + count >= args.size())
                throw Bad(std::string(arg) + " wants " + what);
            // Leaves i on the last value taken, so the loop's ++i lands on the next option. From i
            // = 0 with count = 2, i becomes 2 and the span starts at 1.
            i += count;
            return args.subspan(i - count + 1, count);
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--driver") {
            options.driver = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--screenshot") {
            const auto v = value(2, "a file and a time in seconds");
            if (v[0].empty())
                throw Bad("--screenshot wants a file name");
            options.screenshot = Screenshot{std::filesystem::path(v[0]), Seconds(v[1])};
        } else if (arg == "--data-dir") {
            const auto v = value(1, "a folder");
            if (v[0].empty())
                throw Bad("--data-dir wants a folder");
            options.dataFolder = v[0];
        } else if (arg == "--size") {
            options.size = Size(value(1, "WIDTHxHEIGHT")[0]);
        } else {
            throw Bad("unknown argument \"" + std::string(arg) + "\"");
        }
    }
    return options;
}

// This text is not derived from Parse, so a new option needs both a branch there and a line here.
std::string LaunchOptions::Usage(std::string_view program) {
    const std::string name(program);
    return "Usage: " + name +
           " [options]\n"
           "\n"
           "  --headless                  run without a window, drawing off screen on a virtual\n"
           "                              clock of 1/60 s a frame; sound is recorded, not played\n"
           "  --screenshot FILE SECONDS   write a PNG of the screen once SECONDS have passed;\n"
           "                              headless without --driver, then stop\n"
           "  --driver                    take commands on standard input, one a line, and answer\n"
           "                              each with one line of JSON (see docs/driver.md)\n"
           "  --data-dir DIR              keep saves and settings in DIR\n"
           "  --size WIDTHxHEIGHT         the window's size, centred and windowed, instead of\n"
           "                              where it last closed; headless, the screen's in pixels\n"
           "  --version                   print the version and stop\n"
           "  -h, --help                  print this help and stop\n";
}

}  // namespace engine
