// palomir-icon [--full-bleed] <picture.pxl> <output folder> <size>...: paints the application icon
// at each size into <output folder>/<size>x<size>/apps/palomir.png, the layout of an icon theme,
// so the folder installs as it stands; the size "scalable" writes the SVG of the tile into
// <output folder>/scalable/apps/palomir.svg. --full-bleed paints the phone launchers' maskable
// shape, in pixels only.
// Exits with 1 when the picture is faulty or a file cannot be written.
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Files.h"
#include "engine/Png.h"
#include "tools/icon/IconPainter.h"

int main(int argc, char** argv) {
    using Quillfen::Palomir::Content::PxlPicture;
    using Quillfen::Palomir::Icon::IconPainter;
    IconPainter::Shape shape = IconPainter::Shape::Tile;
    if (argc > 1 && std::string_view(argv[1]) == "--full-bleed") {
        shape = IconPainter::Shape::FullBleed;
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::cerr << "usage: palomir-icon [--full-bleed] <picture.pxl> <output folder> "
                     "<size>|scalable...\n";
        return 2;
    }
    try {
        const std::filesystem::path source = argv[1];
        const auto text = engine::Files::ReadAllText(source);
        if (!text)
            throw std::runtime_error("cannot read " + source.string());
        const PxlPicture picture = PxlPicture::Parse(*text, source.string());
        for (int i = 3; i < argc; ++i) {
            const std::string_view arg = argv[i];
            if (arg == "scalable" && shape == IconPainter::Shape::Tile) {
                const auto folder = std::filesystem::path(argv[2]) / "scalable" / "apps";
                engine::Files::CreateDirectories(folder);
                engine::Files::WriteAllTextAtomic(folder / "palomir.svg",
                                                  IconPainter::Svg(picture));
                continue;
            }
            int size = 0;
            const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
            if (error != std::errc{} || end != arg.data() + arg.size() || size < 1 ||
                size > engine::Texture::MAX_SIZE) {
                throw std::runtime_error("not an icon size: \"" + std::string(arg) + "\"");
            }
            const std::string side = std::to_string(size);
            const auto folder = std::filesystem::path(argv[2]) / (side + "x" + side) / "apps";
            engine::Files::CreateDirectories(folder);
            engine::Files::WriteAllBytesAtomic(
                folder / "palomir.png",
                engine::Png::Encode(*IconPainter::Paint(picture, size, shape)));
        }
    } catch (const std::exception& e) {
        std::cerr << "palomir-icon: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
