// The application icon: a picture's cells laid out as a nonogram board, the solution cells in
// their colour and the others blank, on a dark rounded tile. Painted at each size from the
// geometry rather than scaled from one bitmap, with its edges smoothed, so every size is sharp.
#pragma once

#include <memory>
#include <string>

#include "engine/Texture.h"
#include "tools/content/PxlPicture.h"

namespace Quillfen::Palomir::Icon {

class IconPainter {
public:
    static constexpr engine::Color32 TILE{39, 52, 77, 255};
    static constexpr engine::Color32 BLANK{244, 236, 216, 255};

    enum class Shape {
        // The rounded tile on a transparent surround, as desktops show icons.
        Tile,
        // The tile's colour to every edge and the board inside the middle circle of 80 % of the
        // side, which a phone's launcher may cut the icon to ("maskable").
        FullBleed,
    };

    // A square texture of `size` pixels (1..Texture::MAX_SIZE, else std::invalid_argument).
    static std::shared_ptr<engine::Texture> Paint(const Content::PxlPicture& picture, int size,
                                                  Shape shape = Shape::Tile);
    // The tile as a scalable SVG document, SVG_SIZE units a side, for desktops that draw icons
    // at any size.
    static std::string Svg(const Content::PxlPicture& picture);
    static constexpr int SVG_SIZE = 256;
};

}  // namespace Quillfen::Palomir::Icon
