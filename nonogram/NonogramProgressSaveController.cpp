#include "nonogram/NonogramProgressSaveController.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/storage/EncryptUtils.h"

namespace Quillfen::Nonogram {

using nlohmann::json;
using Progress = NonogramProgressSaveController::Progress;
using Records = std::map<std::string, Progress, std::less<>>;

namespace {

constexpr const char* LOG_PREFIX = "NonogramProgressSaveController: ";
constexpr int MAX_CELL_STATE = static_cast<int>(CellState::Wrong);
// Far above what play reaches (a few lives, rewarded ones added two at a time), and low enough
// that restoring the lives, one icon each, stays cheap.
constexpr int MAX_COUNT = 999;

// The side of the stage a uniqueKey names: its part before the first "_" is the decimal size of
// the stage, one of the four sizes. Nothing for a key that names no size.
std::optional<size_t> SideOfKey(std::string_view key) {
    const std::string_view size = key.substr(0, key.find('_'));
    if (size.size() == key.size())
        return std::nullopt;
    for (StageInfo::SizeType type : {StageInfo::SizeType::Five, StageInfo::SizeType::Ten,
                                     StageInfo::SizeType::Fifteen, StageInfo::SizeType::Twenty}) {
        if (size == std::to_string(static_cast<int>(type)))
            return static_cast<size_t>(type);
    }
    return std::nullopt;
}

bool BoardFits(const std::vector<std::vector<CellState>>& grid, size_t width, size_t height) {
    if (grid.size() != height)
        return false;
    for (const auto& row : grid) {
        if (row.size() != width)
            return false;
    }
    return true;
}

std::string BoardSize(const std::vector<std::vector<CellState>>& grid) {
    return std::to_string(grid.size()) + " rows of " +
           std::to_string(grid.empty() ? 0 : grid.front().size()) + " cells";
}

// Why the record under `key` can belong to no stage: every stage's board is square with the
// side that its uniqueKey names. Nothing when it can.
std::optional<std::string> WhyNoStageFits(std::string_view key, const Progress& progress) {
    const std::optional<size_t> side = SideOfKey(key);
    if (!side)
        return "its key names no stage size";
    if (!BoardFits(progress.cellStates, *side, *side)) {
        return "its board has " + BoardSize(progress.cellStates) + ", not " +
               std::to_string(*side) + " of " + std::to_string(*side);
    }
    return std::nullopt;
}

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The result refers into the record, which must outlive it. A missing member throws, and
// LoadSaveData then treats the whole file as damaged rather than this one record.
const json& Member(const json& record, const std::string& key, const char* name) {
    auto it = record.find(name);
    if (it == record.end()) {
        throw std::runtime_error("the record \"" + key + "\" has no \"" + name + "\"");
    }
    return *it;
}

int ReadInt(const json& record, const std::string& key, const char* name) {
    const json& value = Member(record, key, name);
    const std::optional<int32_t> n = engine::Json::Int32(value);
    if (!n) {
        throw std::runtime_error("\"" + std::string(name) + "\" of the record \"" + key + "\" is " +
                                 value.dump() + ", not a 32-bit integer");
    }
    return *n;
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
            const std::optional<int32_t> state = engine::Json::Int32(cell);
            const bool valid = state && *state >= 0 && *state <= MAX_CELL_STATE;
            if (!valid && !unusable)
                unusable = "a cell holds " + cell.dump() + ", which is no cell state";
            cells.push_back(valid ? static_cast<CellState>(*state) : CellState::None);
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

void NonogramProgressSaveController::LoadSaveData() {
    saveData.emplace();
    const std::optional<std::string> text = file.Load();
    if (!text)
        return;
    try {
        std::string plain = EncryptUtils::Decrypt(*text);
        if (IsBlank(plain)) {
            // Every save writes at least "{}", so only an empty file is an empty store; other
            // text that deciphers to nothing (not Base64, for one) is damage.
            if (!IsBlank(*text))
                file.Damaged("it deciphers to no text");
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
            // Left out here rather than refused when asked for, so that the stage list shows no
            // "Saved" for a board that would never be restored.
            if (!unusable)
                unusable = WhyNoStageFits(key, progress);
            if (unusable) {
                engine::Log::Warning(std::string(LOG_PREFIX) + "the unfinished puzzle \"" + key +
                                     "\" in " + FILE_NAME + " is left out: " + *unusable);
                // The next save would drop it; the file as it was is kept for a look.
                file.KeepAsideAtNextSave();
                continue;
            }
            records.emplace(key, std::move(progress));
        }
        saveData = std::move(records);
    } catch (const std::exception& e) {
        saveData.emplace();
        file.Damaged(e.what());
    }
}

bool NonogramProgressSaveController::SaveSaveData() {
    if (!saveData)
        return false;
    return file.Save(EncryptUtils::Encrypt(ToJson(*saveData).dump()));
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
    if (!BoardFits(grid, static_cast<size_t>(stageInfo.width),
                   static_cast<size_t>(stageInfo.height))) {
        engine::Log::Warning(std::string(LOG_PREFIX) + "the unfinished puzzle \"" +
                             stageInfo.uniqueKey + "\" has a board of " + BoardSize(grid) +
                             ", not " + std::to_string(stageInfo.height) + " of " +
                             std::to_string(stageInfo.width) + "; it is not used");
        return false;
    }
    progress = it->second;
    return true;
}

bool NonogramProgressSaveController::HasProgress(std::string_view key) const {
    if (!saveData)
        return false;
    auto it = saveData->find(key);
    return it != saveData->end() && !WhyNoStageFits(key, it->second);
}

std::optional<std::string> NonogramProgressSaveController::WhyUnfinishable(const Progress& progress,
                                                                           const NonogramMap& map) {
    for (size_t y = 0; y < progress.cellStates.size() && y < map.mapData.size(); ++y) {
        const auto& row = progress.cellStates[y];
        for (size_t x = 0; x < row.size() && x < map.mapData[y].size(); ++x) {
            const bool pictureCell = map.mapData[y][x];
            const std::string cell = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            // No mark turns a wrong mark back, and life mode never erases a fill.
            if (row[x] == CellState::Wrong && pictureCell)
                return "cell " + cell + " is marked wrong but belongs to the picture";
            if (row[x] == CellState::Color && !pictureCell && progress.isLifeMode)
                return "cell " + cell + " is filled in life mode but is not in the picture";
        }
    }
    return std::nullopt;
}

void NonogramProgressSaveController::DropUnusable(const std::string& key, const std::string& why) {
    if (!saveData)
        return;
    auto it = saveData->find(key);
    if (it == saveData->end())
        return;
    saveData->erase(it);
    engine::Log::Warning(std::string(LOG_PREFIX) + "the unfinished puzzle \"" + key + "\" in " +
                         FILE_NAME + " is left out: " + why + "; the stage starts afresh");
    file.KeepAsideAtNextSave();
    SaveSaveData();
}

// Replaces an earlier record under the same key. Before the first load the progress is dropped
// without a message.
void NonogramProgressSaveController::SetProgress(const std::string& key, Progress progress) {
    if (saveData)
        (*saveData)[key] = std::move(progress);
}

void NonogramProgressSaveController::DeleteProgress(std::string_view key) {
    if (!saveData)
        return;
    // Erasing goes through the iterator because std::map takes a string_view in erase only from
    // C++23 on, while find accepts one earlier. An unknown key is no error.
    if (auto it = saveData->find(key); it != saveData->end())
        saveData->erase(it);
}

}  // namespace Quillfen::Nonogram
