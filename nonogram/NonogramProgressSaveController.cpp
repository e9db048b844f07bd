#include "nonogram/NonogramProgressSaveController.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/DataFolder.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SaveFailures.h"
#include "framework/storage/EncryptUtils.h"

namespace Quillfen::Nonogram {

namespace fs = std::filesystem;
using nlohmann::json;
using Progress = NonogramProgressSaveController::Progress;
using Records = std::map<std::string, Progress, std::less<>>;

namespace {

constexpr const char* LOG_PREFIX = "NonogramProgressSaveController: ";
constexpr int MAX_CELL_STATE = static_cast<int>(CellState::Wrong);
// Every stage of the catalogue unfinished at 20 x 20 is well under a megabyte.
constexpr std::uintmax_t MAX_FILE_SIZE = 4u << 20;
// Far above what play reaches (a few lives, rewarded ones added two at a time), and low enough
// that restoring the lives, one icon each, stays cheap.
constexpr int MAX_COUNT = 999;

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

const json& Member(const json& record, const std::string& key, const char* name) {
    auto it = record.find(name);
    if (it == record.end()) {
        throw std::runtime_error("the record \"" + key + "\" has no \"" + name + "\"");
    }
    return *it;
}

int ReadInt(const json& record, const std::string& key, const char* name) {
    const json& value = Member(record, key, name);
    bool fits =
        value.is_number_unsigned()
            ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
            : value.is_number_integer() &&
                  value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                  value.get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        throw std::runtime_error("\"" + std::string(name) + "\" of the record \"" + key + "\" is " +
                                 value.dump() + ", not a 32-bit integer");
    }
    return value.get<int>();
}

// A number that is no cell state, or rows of unequal length, spoil only their own record: the
// reason comes back and the record is left out. Values of the wrong JSON type mean the file was
// not written by this game and throw.
std::optional<std::string> ReadCellStates(const json& record, const std::string& key,
                                          std::vector<std::vector<CellState>>& grid) {
    const json& rows = Member(record, key, "cellStates");
    if (!rows.is_array()) {
        throw std::runtime_error("\"cellStates\" of the record \"" + key + "\" is " +
                                 rows.type_name() + ", not an array");
    }
    std::optional<std::string> unusable;
    for (const json& row : rows) {
        if (!row.is_array()) {
            throw std::runtime_error("a row of \"cellStates\" of the record \"" + key + "\" is " +
                                     row.type_name() + ", not an array");
        }
        auto& cells = grid.emplace_back();
        for (const json& cell : row) {
            if (!cell.is_number_integer()) {
                throw std::runtime_error("a cell of the record \"" + key + "\" is " + cell.dump() +
                                         ", not an integer");
            }
            bool valid = cell.is_number_unsigned()
                             ? cell.get<uint64_t>() <= MAX_CELL_STATE
                             : cell.get<int64_t>() >= 0 && cell.get<int64_t>() <= MAX_CELL_STATE;
            if (!valid && !unusable)
                unusable = "a cell holds " + cell.dump() + ", which is no cell state";
            cells.push_back(valid ? static_cast<CellState>(cell.get<int>()) : CellState::None);
        }
        if (cells.size() != grid.front().size() && !unusable)
            unusable = "its rows are not all of the same length";
    }
    return unusable;
}

// Members in the order of the record's fields, so the file reads like the record.
nlohmann::ordered_json ToJson(const Records& records) {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (const auto& [key, progress] : records) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const auto& row : progress.cellStates) {
            nlohmann::ordered_json cells = nlohmann::ordered_json::array();
            for (CellState state : row)
                cells.push_back(static_cast<int>(state));
            rows.push_back(std::move(cells));
        }
        nlohmann::ordered_json& record = root[key];
        record["cellStates"] = std::move(rows);
        record["lifeCount"] = progress.lifeCount;
        record["hintCount"] = progress.hintCount;
        record["isLifeMode"] = progress.isLifeMode;
    }
    return root;
}

}  // namespace

fs::path NonogramProgressSaveController::SavePath() const {
    return engine::DataFolder::Path() / FILE_NAME;
}

void NonogramProgressSaveController::TreatAsDamaged(const std::string& why) {
    saveData.emplace();
    keepFileAside = true;
    engine::Log::Warning(std::string(LOG_PREFIX) + FILE_NAME + " cannot be used (" + why +
                         "); starting with no unfinished puzzles. The file will be kept aside "
                         "at the next save.");
}

void NonogramProgressSaveController::LoadSaveData() {
    saveData.emplace();
    keepFileAside = false;
    fs::path path;
    try {
        path = SavePath();
    } catch (const std::exception& e) {
        engine::SaveFailures::Report(FILE_NAME, e);
        return;
    }
    if (!engine::Files::Exists(path))
        return;
    std::string why;
    std::optional<std::string> text = engine::Files::ReadAllText(path, MAX_FILE_SIZE, &why);
    if (!text) {
        TreatAsDamaged(why);
        return;
    }
    try {
        std::string plain = EncryptUtils::Decrypt(*text);
        if (IsBlank(plain)) {
            // Every save writes at least "{}", so only an empty file is an empty store; other
            // text that deciphers to nothing (not Base64, for one) is damage.
            if (!IsBlank(*text))
                TreatAsDamaged("it deciphers to no text");
            return;
        }
        json root = engine::Json::Parse(plain);
        if (root.is_discarded())
            throw std::runtime_error("it is not JSON, or nests too deep");
        if (root.is_null()) {
            engine::Log::Warning(std::string(LOG_PREFIX) + FILE_NAME +
                                 " holds null; starting with no unfinished puzzles");
            return;
        }
        if (!root.is_object())
            throw std::runtime_error(std::string("the top level is ") + root.type_name() +
                                     ", not an object");
        Records records;
        bool droppedAny = false;
        for (const auto& [key, record] : root.items()) {
            if (!record.is_object()) {
                throw std::runtime_error("the record \"" + key + "\" is " + record.type_name() +
                                         ", not an object");
            }
            Progress progress;
            std::optional<std::string> unusable = ReadCellStates(record, key, progress.cellStates);
            progress.lifeCount = ReadInt(record, key, "lifeCount");
            progress.hintCount = ReadInt(record, key, "hintCount");
            const json& isLifeMode = Member(record, key, "isLifeMode");
            if (!isLifeMode.is_boolean()) {
                throw std::runtime_error("\"isLifeMode\" of the record \"" + key + "\" is " +
                                         isLifeMode.dump() + ", not true or false");
            }
            progress.isLifeMode = isLifeMode.get<bool>();
            if (!unusable && (progress.lifeCount < 0 || progress.lifeCount > MAX_COUNT ||
                              progress.hintCount < 0 || progress.hintCount > MAX_COUNT)) {
                unusable = "it counts " + std::to_string(progress.lifeCount) + " lives and " +
                           std::to_string(progress.hintCount) + " hints, outside 0 to " +
                           std::to_string(MAX_COUNT);
            }
            if (unusable) {
                engine::Log::Warning(std::string(LOG_PREFIX) + "the unfinished puzzle \"" + key +
                                     "\" in " + FILE_NAME + " is left out: " + *unusable);
                droppedAny = true;
                continue;
            }
            records.emplace(key, std::move(progress));
        }
        saveData = std::move(records);
        // The next save would drop the records left out; keep the file as it was for a look.
        keepFileAside = droppedAny;
    } catch (const std::exception& e) {
        TreatAsDamaged(e.what());
    }
}

bool NonogramProgressSaveController::SaveSaveData() {
    if (!saveData)
        return false;
    try {
        fs::path path = SavePath();
        if (keepFileAside && engine::Files::Exists(path)) {
            fs::path kept = engine::Files::KeepAside(path);
            // Told once already, when it was read.
            engine::Log::Info(std::string(LOG_PREFIX) + "kept the unusable " + FILE_NAME + " as " +
                              kept.string());
        }
        keepFileAside = false;
        engine::Files::WriteAllTextAtomic(path, EncryptUtils::Encrypt(ToJson(*saveData).dump()));
        engine::SaveFailures::Succeeded(path);
        return true;
    } catch (const std::exception& e) {
        engine::SaveFailures::Report(FILE_NAME, e);
        return false;
    }
}

bool NonogramProgressSaveController::GetProgress(const StageInfo& stageInfo,
                                                 Progress& progress) const {
    progress = Progress();
    if (!saveData)
        return false;
    auto it = saveData->find(stageInfo.uniqueKey);
    if (it == saveData->end())
        return false;
    const auto& grid = it->second.cellStates;
    bool fits = grid.size() == static_cast<size_t>(stageInfo.height);
    for (const auto& row : grid)
        fits = fits && row.size() == static_cast<size_t>(stageInfo.width);
    if (!fits) {
        engine::Log::Warning(std::string(LOG_PREFIX) + "the unfinished puzzle \"" +
                             stageInfo.uniqueKey + "\" has a board of " +
                             std::to_string(grid.size()) + " rows of " +
                             std::to_string(grid.empty() ? 0 : grid.front().size()) +
                             " cells, not " + std::to_string(stageInfo.height) + " of " +
                             std::to_string(stageInfo.width) + "; it is not used");
        return false;
    }
    progress = it->second;
    return true;
}

bool NonogramProgressSaveController::HasProgress(std::string_view key) const {
    return saveData && saveData->find(key) != saveData->end();
}

void NonogramProgressSaveController::SetProgress(const std::string& key, Progress progress) {
    if (saveData)
        (*saveData)[key] = std::move(progress);
}

void NonogramProgressSaveController::DeleteProgress(std::string_view key) {
    if (!saveData)
        return;
    if (auto it = saveData->find(key); it != saveData->end())
        saveData->erase(it);
}

}  // namespace Quillfen::Nonogram
