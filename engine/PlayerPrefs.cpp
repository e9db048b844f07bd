/*
 * Keeps one process-wide map of keys to integers or strings, read from a JSON file and written
 * back as a whole. Reads and changes reach the map through Loaded(), which triggers the first
 * read, while Load() and Unload() take the store as it stands. Changes that really alter the map
 * mark it dirty, and Save() writes only then.
 */
#include "engine/PlayerPrefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/StoreFile.h"

namespace engine {

using nlohmann::json;

namespace {

using Value = std::variant<int, std::string>;

// A few hundred short values at most; anything near this size was not written by us.
constexpr std::uintmax_t MAX_FILE_SIZE = 1u << 20;

struct Store {
    bool loaded = false;
    bool dirty = false;
    StoreFile file{PlayerPrefs::FILE_NAME, MAX_FILE_SIZE, "no preferences",
                   StoreFile::KeepAside::AtOnce};
    // The transparent comparator lets find() and contains() take a string_view without building a
    // std::string.
    std::map<std::string, Value, std::less<>> values;
};

Store& GetStore() {
    static Store store;
    return store;
}

std::optional<Value> ToValue(const json& item) {
    if (item.is_string())
        return item.get<std::string>();
    if (std::optional<int32_t> n = Json::Int32(item))
        return *n;
    return std::nullopt;
}

void ReadFile(Store& store) {
    const std::optional<std::string> text = store.file.Load();
    if (!text)
        return;
    json root = Json::Parse(*text);
    if (root.is_discarded() || !root.is_object()) {
        store.file.Damaged(root.is_discarded() ? "it is not valid JSON, or nests too deep"
                                               : "it is not a JSON object");
        return;
    }
    // One bad entry costs only itself. It stays in the file until the next Save() that writes,
    // which puts out just what the map holds.
    for (const auto& [key, item] : root.items()) {
        if (auto value = ToValue(item)) {
            store.values.emplace(key, std::move(*value));
        } else {
            Log::Warning("PlayerPrefs: skipping \"" + key + "\" in " + PlayerPrefs::FILE_NAME +
                         ": " + item.dump() + " is not a 32-bit integer or a string");
        }
    }
}

Store& Loaded() {
    Store& store = GetStore();
    if (!store.loaded)
        PlayerPrefs::Load();
    return store;
}

// Null means either a missing key or a value of the other type. The pointer leads into the map, so
// use it before the entry is changed or erased.
template <typename T>
const T* Find(std::string_view key) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    return it == store.values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) {
        store.values.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        return;
    } else {
        it->second = std::move(value);
    }
    store.dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end())
        return;
    store.values.erase(it);
    store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    if (store.values.empty())
        return;
    store.values.clear();
    store.dirty = true;
}

bool PlayerPrefs::Save() {
    Store& store = Loaded();
    if (!store.dirty)
        return true;
    json root = json::object();
    // Not a structured binding: clang 14 cannot capture one.
    for (const auto& entry : store.values) {
        std::visit([&root, &entry](const auto& v) { root[entry.first] = v; }, entry.second);
    }
    // Strings are stored as given; bytes that are not UTF-8 are replaced so the file stays JSON.
    if (!store.file.Save(root.dump(2, ' ', false, json::error_handler_t::replace)))
        return false;
    // Cleared only after a successful write, so a failed one is tried again.
    store.dirty = false;
    return true;
}

void PlayerPrefs::Load() {
    Store& store = GetStore();
    // Set before reading, so a missing or damaged file still counts as loaded and later calls
    // don't read it again.
    store.loaded = true;
    store.dirty = false;
    // ReadFile() uses emplace, which would keep old values for keys already present.
    store.values.clear();
    ReadFile(store);
}

void PlayerPrefs::Unload() {
    // Not Loaded(): a store that was never used needn't be read just to be dropped.
    Store& store = GetStore();
    if (store.loaded)
        Save();
    store.loaded = false;
    store.dirty = false;
    store.values.clear();
}

}  // namespace engine
