// palomir-content <content folder> <assets folder>: the build step that turns the content
// sources into the game's assets. Exits with 1 and prints every fault when any input is bad.
#include <iostream>

#include "tools/content/ContentCompiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: palomir-content <content folder> <assets folder>\n";
        return 2;
    }
    auto result = Quillfen::Palomir::Content::ContentCompiler::Compile(argv[1], argv[2]);
    for (const std::string& warning : result.warnings)
        std::cerr << "warning: " << warning << "\n";
    for (const std::string& error : result.errors)
        std::cerr << error << "\n";
    if (!result.errors.empty()) {
        std::cerr << "palomir-content: " << result.errors.size()
                  << (result.errors.size() == 1 ? " fault" : " faults")
                  << " in the content; no assets written\n";
        return 1;
    }
    return 0;
}
