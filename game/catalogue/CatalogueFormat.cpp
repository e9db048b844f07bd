/*
 * Builds picture paths from a folder, a key and a one-letter suffix: size 10, key "abc" and color
 * true give "NormalMap/10/abca".
 */
#include "game/catalogue/CatalogueFormat.h"

namespace Quillfen::Palomir {

std::string CatalogueFormat::NormalPicturePath(int size, std::string_view key, bool color) {
    return "NormalMap/" + std::to_string(size) + "/" + KeyJoinColorKey(key, color);
}

std::string CatalogueFormat::MasterpiecePicturePath(std::string_view picture, bool color) {
    return "Masterpiece/" + KeyJoinColorKey(picture, color);
}

std::string CatalogueFormat::KeyJoinColorKey(std::string_view key, bool color) {
    return std::string(key) + (color ? "a" : "b");
}

}  // namespace Quillfen::Palomir
