// palomir-manpage <version> <output file>: writes the manual page palomir(6) from the game's
// option tables. Exits with 1 when the file cannot be written.
#include <exception>
#include <iostream>
#include <iterator>
#include <vector>

#include "engine/Files.h"
#include "engine/LaunchOptions.h"
#include "game/app/GameStart.h"
#include "tools/manpage/ManPage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: palomir-manpage <version> <output file>\n";
        return 2;
    }
    std::vector<engine::CommandLine::Option> options(std::begin(engine::LaunchOptions::OPTIONS),
                                                     std::end(engine::LaunchOptions::OPTIONS));
    options.insert(options.end(), std::begin(Quillfen::Palomir::GameStart::OPTIONS),
                   std::end(Quillfen::Palomir::GameStart::OPTIONS));
    try {
        engine::Files::WriteAllTextAtomic(
            argv[2], Quillfen::Palomir::Manual::ManPage::Write(argv[1], options));
    } catch (const std::exception& e) {
        std::cerr << "palomir-manpage: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
