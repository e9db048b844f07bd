/*
 * Matches arguments against a table of options and lays the same table out as help text. Parse
 * looks each argument up with Find, asks ValueCount how many values the entry names, and collects
 * them from after "=" and from the arguments that follow; the first mistake ends it with an
 * exception. Describe puts each entry's Label in a left column and its wrapped help in the right
 * one. Nothing is stored between calls.
 */
#include "engine/CommandLine.h"

#include <stdexcept>

namespace engine {

namespace {

constexpr size_t INDENT = 2;
constexpr size_t HELP_COLUMN = 30;
constexpr size_t LINE_WIDTH = 79;

std::invalid_argument Bad(const std::string& message) {
    return std::invalid_argument(message);
}

// A lone "-" is not an option, so it can be given as a value. A negative number such as "-5" does
// look like one.
bool LooksLikeOption(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-';
}

const CommandLine::Option* Find(std::span<const CommandLine::Option> options,
                                std::string_view name) {
    for (const CommandLine::Option& option : options) {
        if (name == option.name || (option.shortName != nullptr && name == option.shortName))
            return &option;
    }
    return nullptr;
}

std::string Label(const CommandLine::Option& option) {
    std::string label;
    if (option.shortName != nullptr)
        label = std::string(option.shortName) + ", ";
    label += option.name;
    if (*option.values != '\0')
        label += std::string(" ") + option.values;
    return label;
}

// `text` broken at spaces into lines of at most `width` characters (a longer word stands alone).
std::vector<std::string> Wrap(std::string_view text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    while (!text.empty()) {
        const size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        // The 1 is the space before the word. At width 5, "ab cd" fits exactly (2 + 1 + 2) and a
        // following "efg" starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!word.empty())
            line += (line.empty() ? "" : " ") + std::string(word);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace

// Counts the places where a word begins, so extra spaces don't matter: "FILE SECONDS" gives 2 and
// "" gives 0.
int CommandLine::ValueCount(const Option& option) {
    int count = 0;
    bool inName = false;
    for (const char* c = option.values; *c != '\0'; ++c) {
        if (*c != ' ' && !inName)
            ++count;
        inName = *c != ' ';
    }
    return count;
}

// The result copies no text: its values view the characters behind `args` and its option pointers
// lead into `options`, so both must outlive it.
std::vector<CommandLine::Given> CommandLine::Parse(std::span<const std::string_view> args,
                                                   std::span<const Option> options) {
    std::vector<Given> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Only long options are split at "="; "-h=1" is looked up whole.
        const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const Option* option = Find(options, name);
        if (option == nullptr) {
            throw Bad(LooksLikeOption(arg) ? "unknown option \"" + std::string(name) + "\""
                                           : "unexpected argument \"" + std::string(arg) + "\"");
        }
        const int count = ValueCount(*option);
        Given found{option, {}};
        if (equals != std::string_view::npos) {
            if (count == 0)
                throw Bad(std::string(option->name) + " takes no value");
            found.values.push_back(arg.substr(equals + 1));
        }
        // A value from after "=" already counts, so an option of two values then reads just one
        // more argument. "--name=" supplies an empty value, which counts as well.
        while (static_cast<int>(found.values.size()) < count) {
            const std::string wanted = std::string(option->name) + " wants " + option->values;
            if (i + 1 >= args.size())
                throw Bad(wanted);
            const std::string_view next = args[i + 1];
            if (LooksLikeOption(next)) {
                throw Bad(wanted + ", not the option \"" + std::string(next) +
                          "\" (a value that starts with \"-\" goes after \"=\": " + option->name +
                          "=" + std::string(next) + ")");
            }
            found.values.push_back(next);
            ++i;
        }
        given.push_back(std::move(found));
    }
    return given;
}

std::string CommandLine::Describe(std::span<const Option> options) {
    std::string text;
    const std::string helpIndent(HELP_COLUMN, ' ');
    for (const Option& option : options) {
        std::string line = std::string(INDENT, ' ') + Label(option);
        const std::vector<std::string> help = Wrap(option.help, LINE_WIDTH - HELP_COLUMN);
        // At least one space must separate the label from the help. With the indent of 2, a label
        // of 27 characters makes 29 and fits; one of 28 gets a line of its own.
        if (line.size() + 1 > HELP_COLUMN) {
            text += line + "\n";
            line = helpIndent;
        } else {
            line.resize(HELP_COLUMN, ' ');
        }
        for (size_t i = 0; i < help.size(); ++i)
            text += (i == 0 ? line : helpIndent) + help[i] + "\n";
        if (help.empty())
            text += line + "\n";
    }
    return text;
}

}  // namespace engine
