// The rules of the compiled catalogue (the asset "catalogue"), stated once for the content
// compiler that writes it and for the game and the tools that read it: the sizes a stage may
// have, the limits of the halls and the asset paths of the pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillfen::Palomir {

class CatalogueFormat {
public:
    static constexpr const char* ASSET = "catalogue";
    // The side of a normal stage or of a masterpiece tile, in cells.
    static constexpr int SIZES[] = {5, 10, 15, 20};
    static constexpr int NORMAL_FLOOR_COUNT = 4;
    // The main menu opens masterpiece floors 0 to 3.
    static constexpr int MIN_MASTERPIECE_FLOORS = 4;
    static constexpr int MAX_TILES_A_SIDE = 40;
    static constexpr int HOW_TO_SIZE = 5;
    static constexpr const char* HOW_TO_ASSET = "HowTo/howTo";

    static constexpr bool IsSize(int64_t size) {
        for (int s : SIZES) {
            if (size == s)
                return true;
        }
        return false;
    }

    // "NormalMap/<size>/<key>a" for the colour picture of a normal stage, "...b" for its black
    // (solution) picture.
    static std::string NormalPicturePath(int size, std::string_view key, bool color);
    // "Masterpiece/<picture>a" for a masterpiece's colour picture, "...b" for its map.
    static std::string MasterpiecePicturePath(std::string_view picture, bool color);
    // The key with "a" (colour) or "b" (black) after it, as the picture files are named.
    static std::string KeyJoinColorKey(std::string_view key, bool color);
};

}  // namespace Quillfen::Palomir
