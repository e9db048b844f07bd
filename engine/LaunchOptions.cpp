/*
 * Fills a LaunchOptions from the options CommandLine has matched, checking values as they are
 * read. Parse hands the matched list to From, which walks it in order and picks the field by
 * option name. Sizes and times go through small readers that either use the whole text as a number
 * or throw through Bad, so a failed read yields no LaunchOptions at all.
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

int Dimension(std::string_view text, std::string_view whole) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so "540px"
    // is refused only by the comparison of end. A number too large for int comes back as an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > Texture::MAX_SIZE) {
        throw Bad("--size wants WIDTHxHEIGHT with each 1.." + std::to_string(Texture::MAX_SIZE) +
                  ", not \"" + std::string(whole) + "\"");
    }
    return value;
}

Vector2Int Size(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        throw Bad("--size wants WIDTHxHEIGHT, not \"" + std::string(text) + "\"");
    // The split is at the first x: "540x960x2" leaves "960x2" as the height, which Dimension
    // refuses. The full text goes along so that the message can quote it.
    return {Dimension(text.substr(0, x), text), Dimension(text.substr(x + 1), text)};
}

double Seconds(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence isfinite; a NaN would pass the value < 0 test,
    // as it compares false with everything.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value) || value < 0) {
        throw Bad("--screenshot wants a time of 0 seconds or more, not \"" + std::string(text) +
                  "\"");
    }
    return value;
}

}  // namespace

LaunchOptions LaunchOptions::From(const std::vector<CommandLine::Given>& given) {
    LaunchOptions options;
    for (const CommandLine::Given& g : given) {
        // A name that matches no branch is passed over without an error, so one list can also
        // carry an application's options.
        const std::string_view name = g.option->name;
        if (name == "--headless") {
            options.headless = true;
        } else if (name == "--driver") {
            options.driver = true;
        } else if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--screenshot") {
            if (g.values[0].empty())
                throw Bad("--screenshot wants a file name");
            options.screenshot =
                Screenshot{std::filesystem::path(g.values[0]), Seconds(g.values[1])};
        } else if (name == "--data-dir") {
            if (g.values[0].empty())
                throw Bad("--data-dir wants a folder");
            options.dataFolder = g.values[0];
        } else if (name == "--size") {
            options.size = Size(g.values[0]);
        }
    }
    return options;
}

LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> args) {
    return From(CommandLine::Parse(args, OPTIONS));
}

std::string LaunchOptions::Usage(std::string_view program,
                                 std::span<const CommandLine::Option> applicationOptions) {
    return "Usage: " + std::string(program) + " [options]\n\n" + CommandLine::Describe(OPTIONS) +
           CommandLine::Describe(applicationOptions) +
           "\nAn option's value may also follow it after \"=\": --data-dir=DIR.\n";
}

}  // namespace engine
