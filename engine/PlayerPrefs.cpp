/*
 * Keeps preferences in memory as integers or strings and stores them as one JSON object in the
 * data folder. The first access loads the file, reads and changes then work on the single shared
 * store, and Save writes it back only when something changed. Problems with the file are logged or
 * reported rather than thrown to the caller. The store has no lock, so calls from several threads
 * need outside ordering.
 */
#include "engine/PlayerPrefs.h"

#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <variant>

#include "engine/DataFolder.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SaveFailures.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Value = std::variant<int, std::string>;

// A few hundred short values at most; anything near this size was not written by us.
constexpr std::uintmax_t MAX_FILE_SIZE = 1u << 20;

// All the state of the preferences. Load and Unload replace it whole, which also clears the flags.
struct Store {
    bool loaded = false;
    // Memory holds changes the file lacks; only a successful Save or a fresh store clears it.
    bool dirty = false;
    // Set when a damaged file could not be moved out of the way; writing would destroy it.
    bool keepOffFile = false;
    // Stays empty when Load could not get the data folder; Save then asks for it again.
    fs::path file;
    // The transparent std::less<> lets a string_view be looked up without building a std::string.
    std::map<std::string, Value, std::less<>> values;
};

Store& GetStore() {
    static Store store;
    return store;
}

std::optional<Value> ToValue(const json& item) {
    if (item.is_string())
        return item.get<std::string>();
    if (item.is_number_integer()) {
        // The parser keeps non-negative integers as unsigned, so they are compared in that type;
        // read as int64_t, a huge one could turn negative and slip past the range check.
        // 3000000000 is refused here, while -5 takes the signed path below.
        if (item.is_number_unsigned()) {
            auto n = item.get<uint64_t>();
            if (n <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                return static_cast<int>(n);
            }
            return std::nullopt;
        }
        auto n = item.get<int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            return static_cast<int>(n);
        }
    }
    return std::nullopt;
}

// Moves an unusable file away so a later Save cannot replace it. If the move fails, keepOffFile
// blocks saving until the store is reset by Load or Unload.
void SetAsideDamaged(Store& store, const std::string& why) {
    try {
        fs::path kept = Files::KeepAside(store.file);
        Log::Warning("PlayerPrefs: " + store.file.string() + " " + why + "; kept it as " +
                     kept.string() + " and started with no preferences");
    } catch (const std::exception& e) {
        store.keepOffFile = true;
        Log::Error("PlayerPrefs: " + store.file.string() + " " + why +
                   ", and it could not be kept aside (" + e.what() +
                   "); preferences will not be saved over it");
    }
}

void ReadFile(Store& store) {
    // No file is the normal first run: the store stays empty and nothing is logged.
    if (!Files::Exists(store.file))
        return;
    std::string why;
    auto text = Files::ReadAllText(store.file, MAX_FILE_SIZE, &why);
    if (!text) {
        SetAsideDamaged(store, "could not be read (" + why + ")");
        return;
    }
    json root = Json::Parse(*text);
    if (root.is_discarded() || !root.is_object()) {
        SetAsideDamaged(store, root.is_discarded() ? "is not valid JSON (or nests too deep)"
                                                   : "is not a JSON object");
        return;
    }
    // One bad entry costs only itself; the rest still load. The next Save that writes leaves the
    // skipped entry out of the file.
    for (const auto& [key, item] : root.items()) {
        if (auto value = ToValue(item)) {
            store.values.emplace(key, std::move(*value));
        } else {
            Log::Warning("PlayerPrefs: skipping \"" + key + "\" in " + store.file.string() + ": " +
                         item.dump() + " is not a 32-bit integer or a string");
        }
    }
}

// Each access goes through here except Load and Unload, which handle the store directly. Load
// assigns into the same static object, so the reference taken before it stays good.
Store& Loaded() {
    Store& store = GetStore();
    if (!store.loaded)
        PlayerPrefs::Load();
    return store;
}

// Null means either no such key or a value of the other type, so GetInt on a stored string returns
// the default. The pointer is good only until that entry is changed or erased.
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

// True for either type, so GetInt may still return its default for a key that exists.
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

// Empties memory only; the file keeps its old contents until the next successful Save.
void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    if (store.values.empty())
        return;
    store.values.clear();
    store.dirty = true;
}

// Returns true when nothing needed writing as well as after a write.
bool PlayerPrefs::Save() {
    Store& store = Loaded();
    if (!store.dirty)
        return true;
    if (store.keepOffFile) {
        Log::Error("PlayerPrefs: not saving; see the earlier error about the preference file");
        return false;
    }
    json root = json::object();
    // Not a structured binding: clang 14 cannot capture one.
    for (const auto& entry : store.values) {
        // Each value is written in its own JSON type, number or string, so ToValue reads the same
        // type back.
        std::visit([&root, &entry](const auto& v) { root[entry.first] = v; }, entry.second);
    }
    try {
        // A data folder that could not be made at start may be there now; it held no file then,
        // so nothing unread is written over.
        if (store.file.empty())
            store.file = DataFolder::Path() / FILE_NAME;
        // Strings are stored as given; bytes that are not UTF-8 are replaced so the file stays
        // JSON.
        Files::WriteAllTextAtomic(store.file,
                                  root.dump(2, ' ', false, json::error_handler_t::replace));
    } catch (const std::exception& e) {
        // dirty stays set, so a later Save tries again.
        SaveFailures::Report(FILE_NAME, e);
        return false;
    }
    SaveFailures::Succeeded(store.file);
    store.dirty = false;
    return true;
}

// Reads the file afresh and drops unsaved changes. Marking the store loaded before anything can
// fail keeps a missing folder from being retried and reported on every access.
void PlayerPrefs::Load() {
    Store& store = GetStore();
    store = Store{};
    store.loaded = true;
    try {
        store.file = DataFolder::Path() / FILE_NAME;
    } catch (const std::exception& e) {
        SaveFailures::Report(FILE_NAME, e);
        return;
    }
    ReadFile(store);
}

void PlayerPrefs::Unload() {
    Store& store = GetStore();
    // Save goes through Loaded, so without this check unloading an untouched store would first
    // read the file. Saving comes before the reset, which discards everything in memory; a later
    // access loads again.
    if (store.loaded)
        Save();
    store = Store{};
}

}  // namespace engine
