/*
 * Turns relative asset names into files under one root folder and reads them as textures, sprites,
 * text or bytes. A name that is not in the texture cache goes through Locate, which checks it with
 * IsSafe, asks Root for the folder and tries the caller's suffixes in order. Textures are kept in
 * a map beside the chosen root, in one State for the whole process; text and bytes are read from
 * disk on each call. The map's keys don't name the root, so changing the root must also empty the
 * map.
 */
#include "engine/AssetStore.h"

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Png.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty root means that none was set. The map's keys are the paths as callers wrote them, and a
// null value records a load that failed.
struct State {
    fs::path root;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
};
State& GetState() {
    static State state;
    return state;
}

// Follows the Linux link to the running program, so a start through a symbolic link still finds
// the real file's folder. When the link can't be read, the working directory stands in.
fs::path ExecutableFolder() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : exe.parent_path();
}

// Asset paths come from content files and code; one that climbs out of the asset folder is a
// mistake or an attack either way, so it is refused rather than resolved.
bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos ||
        path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "a/" the last round starts at 2, the
    // size, and finds an empty part. For "a" the start moves to 2, past the size of 1, and the
    // loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// The first candidate file that exists, or empty with a warning.
std::optional<fs::path> Locate(std::string_view path,
                               std::initializer_list<std::string_view> suffixes) {
    if (!IsSafe(path)) {
        Log::Warning("AssetStore: refusing asset path \"" + std::string(path) +
                     "\": it must be relative, with no empty, \".\" or \"..\" parts");
        return std::nullopt;
    }
    fs::path root = AssetStore::Root();
    for (std::string_view suffix : suffixes) {
        fs::path candidate = root / (std::string(path) + std::string(suffix));
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    Log::Warning("AssetStore: no asset \"" + std::string(path) + "\" under " + root.string());
    return std::nullopt;
}

}  // namespace

void AssetStore::SetRoot(fs::path root) {
    GetState().root = std::move(root);
    ClearCache();
}

fs::path AssetStore::Root() {
    if (!GetState().root.empty())
        return GetState().root;
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("PALOMIR_ASSETS"); env && *env)
        return env;
    return DefaultRoot(ExecutableFolder());
}

namespace {

fs::path Beside(const fs::path& executableFolder) {
    return executableFolder / "assets";
}

fs::path Installed(const fs::path& executableFolder) {
    return executableFolder.parent_path() / "share" / "palomir" / "assets";
}

}  // namespace

fs::path AssetStore::DefaultRoot(const fs::path& executableFolder) {
    std::error_code error;
    if (!fs::is_directory(Beside(executableFolder), error) &&
        fs::is_directory(Installed(executableFolder), error))
        return Installed(executableFolder);
    return Beside(executableFolder);
}

// Repeats the order of choice in Root and DefaultRoot, and must change along with them.
std::vector<fs::path> AssetStore::SearchedRoots() {
    if (!GetState().root.empty())
        return {GetState().root};
    if (const char* env = std::getenv("PALOMIR_ASSETS"); env && *env)
        return {env};
    const fs::path folder = ExecutableFolder();
    return {Beside(folder), Installed(folder)};
}

bool AssetStore::RootExists() {
    std::error_code error;
    return fs::is_directory(Root(), error);
}

std::shared_ptr<Texture> AssetStore::LoadTexture(std::string_view path) {
    auto& textures = GetState().textures;
    if (auto it = textures.find(std::string(path)); it != textures.end())
        return it->second;
    // A failure is kept too: a picture shown on every screen would otherwise warn on each.
    std::shared_ptr<Texture>& texture = textures[std::string(path)];
    // `texture` refers to the null entry just added, so an early return leaves that entry behind
    // as the mark of failure. The reference survives a rehash of the map but not the removal of
    // its entry: nothing between here and the assignment may clear the cache.
    auto file = Locate(path, {".png"});
    if (!file)
        return nullptr;
    auto bytes = Files::ReadAllBytes(*file);
    if (!bytes)
        return nullptr;
    try {
        texture = Png::Decode(*bytes);
    } catch (const std::exception& e) {
        Log::Warning("AssetStore: " + file->string() + ": " + e.what());
    }
    return texture;
}

std::shared_ptr<Sprite> AssetStore::LoadSprite(std::string_view path) {
    auto texture = LoadTexture(path);
    return texture ? Sprite::Create(std::move(texture)) : nullptr;
}

std::optional<std::string> AssetStore::LoadText(std::string_view path) {
    auto file = Locate(path, {".json", ".txt", ""});
    return file ? Files::ReadAllText(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> AssetStore::LoadBytes(std::string_view path) {
    auto file = Locate(path, {""});
    return file ? Files::ReadAllBytes(*file) : std::nullopt;
}

std::optional<fs::path> AssetStore::FilePath(std::string_view path) {
    return Locate(path, {""});
}

void AssetStore::ClearCache() {
    GetState().textures.clear();
}

}  // namespace engine
