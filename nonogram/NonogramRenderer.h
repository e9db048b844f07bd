// The board picture: one texel per cell, the map colour where the player filled a cell and
// transparent elsewhere, stretched by `image` over the board area. It also keeps the stage
// picture's colours, which say which cells belong to the solution. Writes collect in the texture
// and show once it is applied, so an operation that changes many cells uploads it once.
//
// The static builder makes the map of the stage about to be played from the current stage
// catalogue; Init reads the same picture again, so both always agree on the solution.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Texture.h"
#include "nonogram/NonogramMap.h"
#include "nonogram/StageInfo.h"

namespace engine {
class Image;
}

namespace Quillfen::Nonogram {

class NonogramRenderer : public engine::Behaviour {
public:
    // The design side of the board picture in layout units.
    static constexpr float IMAGE_SIZE = 480;

    engine::Image* image = nullptr;
    // colors[y][x] is the stage picture's pixel (x, y), row 0 at the bottom.
    std::vector<std::vector<engine::Color>> colors;
    std::shared_ptr<engine::Texture> mapTexture;

    // The map of `stageInfo`, from the catalogue's picture for it: the tutorial picture, a
    // masterpiece tile or the normal stage's picture. Throws std::invalid_argument when the
    // picture does not have the stage's size.
    static NonogramMap CreateNonogramMapWidthStageInfo(const StageInfo& stageInfo);

    // Every pixel of `texture` as grid[y][x], `Height()` rows of `Width()`, row 0 at the bottom:
    // the arrangement of `colors`.
    static std::vector<std::vector<engine::Color>> GetTextureColor(const engine::Texture& texture);

    // Makes a transparent board picture of the map's size and reads the active stage's colours.
    void Init(const NonogramMap& nonogramMap);
    // Whether cell (x, y) is a cell of the picture; false off the board.
    bool IsColorPixel(int x, int y) const;
    void SetPixel(int x, int y, engine::Color color);
    // Shows the stage picture's own colour on the cell.
    void SetOriginPixel(int x, int y);
    void ClearPixel(int x, int y);
    // Clears every texel and applies the texture.
    void ClearPixels();
    void TextureApply();
};

}  // namespace Quillfen::Nonogram
