// A program's command-line options as one table, from which the arguments are read and the help
// and the manual page are written, so that none of them can differ from the others.
//
// An option is "--name", perhaps with a short form ("-h"), and takes the values its table entry
// names. A value is the next argument, or, for the first value, what follows "=" in the option's
// own argument: "--data-dir saves" and "--data-dir=saves" are the same. Where a value is taken
// from the next argument, an argument that is itself an option ("--headless", "-h") is refused
// rather than taken as the value: `--data-dir --headless` is a mistake, not a folder named
// "--headless". Such a value can still be given after "=". Arguments that are not options are
// refused.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CommandLine {
public:
    struct Option {
        const char* name;       // "--size"
        const char* shortName;  // "-h", or nullptr
        const char* values;     // the names of its values, by spaces ("FILE SECONDS"); "" for none
        const char* help;       // what it does, a sentence or two without line breaks
    };

    // An option found on the command line, with its values.
    struct Given {
        const Option* option;
        std::vector<std::string_view> values;
    };

    // The options in `args` in the order given. Throws std::invalid_argument, naming the
    // argument at fault, for an argument that is no option of `options`, a missing value, an
    // option in a value's place and a value given to an option that takes none.
    static std::vector<Given> Parse(std::span<const std::string_view> args,
                                    std::span<const Option> options);

    // How many values an option takes.
    static int ValueCount(const Option& option);

    // The options as a help text lists them: the option and its values in a column, the help
    // wrapped beside it, one entry after another.
    static std::string Describe(std::span<const Option> options);
};

}  // namespace engine
