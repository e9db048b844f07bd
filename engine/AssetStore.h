// Loads the game's assets by a path relative to the asset folder, without extension, with "/"
// between the parts ("NormalMap/5/apple"). The folder is the one given to SetRoot, else
// $PALOMIR_ASSETS, else DefaultRoot of the executable's folder. A missing or unreadable asset, or a
// path that would leave the folder ("..", an absolute path), gives an empty result and a warning.
// Textures are cached by path: loading one twice gives the same texture, and a texture that
// could not be loaded stays empty, without another warning, until the cache is cleared.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

class AssetStore {
public:
    // An empty path goes back to the default. Clears the cache.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();
    // Where the assets are for a program in `executableFolder`: "assets" beside it (the build
    // tree), else "../share/palomir/assets" from it (an installed prefix). When neither exists,
    // the first, so that the warnings about missing assets name the place looked in first.
    static std::filesystem::path DefaultRoot(const std::filesystem::path& executableFolder);
    // The folders that Root() looks at, in order: the one given to SetRoot, else the one
    // $PALOMIR_ASSETS names, else the two of DefaultRoot.
    static std::vector<std::filesystem::path> SearchedRoots();
    // Root() is a folder; when it is not, no asset can be loaded.
    static bool RootExists();

    // "<path>.png".
    static std::shared_ptr<Texture> LoadTexture(std::string_view path);
    // A sprite over the whole of LoadTexture(path), pivot at the centre.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // The first of "<path>.json", "<path>.txt" and "<path>" that exists.
    static std::optional<std::string> LoadText(std::string_view path);
    // "<path>" as given.
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    // The file of "<path>" as given, for a reader that takes only part of it (a sound's headers);
    // empty, with the same warning as LoadBytes, when there is none.
    static std::optional<std::filesystem::path> FilePath(std::string_view path);

    // Drops the cached textures; holders keep theirs, the next load reads the file again.
    static void ClearCache();
};

}  // namespace engine
