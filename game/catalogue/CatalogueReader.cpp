/*
 * Turns the catalogue text into plain data piece by piece, so that a bad entry costs only itself
 * and not the whole load. Read makes a Reader for the one call, and its Run parses the text and
 * passes the normal floors, then the masterpiece floors, to their own steps. Accepted data and
 * warnings gather in one shared reading, which Read hands back. A floor that fails its checks
 * stays in the list as an empty one, because a floor is known by its position.
 */
#include "game/catalogue/CatalogueReader.h"

#include <cstdint>
#include <optional>
#include <set>

#include "engine/Json.h"
#include "game/catalogue/CatalogueFormat.h"

namespace Quillfen::Palomir {

namespace {

using Json = nlohmann::json;
using Masterpiece = CatalogueData::Masterpiece;

// Gives 0 for a missing member and for a number that is not an integer, such as 10.0. Zero is
// neither a valid tile count nor a valid size, so ReadMasterpiece refuses the entry without a
// separate test.
int64_t ReadInt(const Json& entry, const char* name) {
    auto it = entry.find(name);
    return it != entry.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// An empty string stands for a missing member or one of another type; the callers test for empty.
std::string ReadString(const Json& entry, const char* name) {
    auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

class Reader {
public:
    CatalogueReader::Reading reading;

    void Run(std::string_view text) {
        Json catalogue = engine::Json::Parse(text);
        if (catalogue.is_discarded() || !catalogue.is_object()) {
            Warn("the asset is not a JSON object; the halls are empty");
            // An empty object takes the place of the bad root because value() throws on anything
            // else. The steps below then run as usual and add their own warnings.
            catalogue = Json::object();
        }
        ReadNormalFloors(catalogue.value("normalFloors", Json::array()));
        ReadMasterpieceFloors(catalogue.value("masterpieceFloors", Json::array()));
        reading.catalogue.howToTexture = ReadString(catalogue, "howToTexture");
        if (reading.catalogue.howToTexture.empty())
            Warn("no howToTexture; the tutorial has no picture");
    }

private:
    void Warn(std::string message) { reading.warnings.push_back(std::move(message)); }

    void ReadNormalFloors(const Json& floors) {
        if (!floors.is_array() || floors.size() != CatalogueFormat::NORMAL_FLOOR_COUNT)
            Warn("normalFloors should hold exactly 4 floors");
        // Runs over the expected count, not the array's size: with three floors in the asset the
        // fourth comes out empty, and a fifth would be ignored.
        for (int i = 0; i < CatalogueFormat::NORMAL_FLOOR_COUNT; ++i) {
            reading.catalogue.normalFloors.push_back(
                floors.is_array() && i < static_cast<int>(floors.size())
                    ? ReadNormalFloor(floors[static_cast<size_t>(i)], i)
                    : CatalogueData::NormalFloor());
        }
    }

    CatalogueData::NormalFloor ReadNormalFloor(const Json& floor, int i) {
        CatalogueData::NormalFloor out;
        const std::string where = "normal floor " + std::to_string(i);
        if (!floor.is_object()) {
            Warn(where + " is not an object; the floor is empty");
            return out;
        }
        if (auto key = floor.find("key"); key != floor.end() && key->is_string()) {
            // Only a warning: the floor keeps its stages and goes on with an empty key.
            out.key = key->get<std::string>();
        } else {
            Warn(where + " has no key");
        }
        auto stages = floor.find("stageInfosUniqueKeys");
        if (stages == floor.end() || !stages->is_array()) {
            Warn(where + " has no stageInfosUniqueKeys; the floor is empty");
            return out;
        }
        for (const Json& stage : *stages) {
            // A key without "_" names no picture and no size; it is left out rather than played.
            if (!stage.is_string() || stage.get<std::string>().find('_') == std::string::npos) {
                Warn(where + " lists " + stage.dump() +
                     ", which is not a normal uniqueKey; left out");
                continue;
            }
            out.stageInfosUniqueKeys.push_back(stage.get<std::string>());
        }
        return out;
    }

    void ReadMasterpieceFloors(const Json& floors) {
        auto& out = reading.catalogue.masterpieceFloors;
        if (!floors.is_array())
            Warn("masterpieceFloors is not an array");
        // The array test is repeated here because size() also counts an object's members and gives
        // 1 for a number or string.
        for (size_t f = 0; floors.is_array() && f < floors.size(); ++f) {
            // Added before the floor is checked, so a broken floor 1 stays as an empty floor and
            // floor 2 does not move into its place.
            auto& floor = out.emplace_back();
            const Json& source = floors[f];
            auto infos = source.is_object() ? source.find("bigStageInfos") : source.end();
            if (!source.is_object() || infos == source.end() || !infos->is_array()) {
                Warn("masterpiece floor " + std::to_string(f) +
                     " has no bigStageInfos; the floor is empty");
                continue;
            }
            for (const Json& entry : *infos) {
                if (auto masterpiece = ReadMasterpiece(entry, f))
                    floor.push_back(std::move(*masterpiece));
            }
        }
        // Only ever adds floors: two become four, while six stay six.
        if (static_cast<int>(out.size()) < CatalogueFormat::MIN_MASTERPIECE_FLOORS) {
            Warn("masterpieceFloors holds " + std::to_string(out.size()) +
                 " floors; empty ones are added up to 4");
            out.resize(CatalogueFormat::MIN_MASTERPIECE_FLOORS);
        }
    }

    std::optional<Masterpiece> ReadMasterpiece(const Json& entry, size_t floor) {
        if (!entry.is_object()) {
            Warn("masterpiece " + entry.dump() + " on floor " + std::to_string(floor) +
                 " is not a valid masterpiece; left out");
            return std::nullopt;
        }
        Masterpiece m;
        m.uniqueKey = ReadString(entry, "uniqueKey");
        // Kept in 64 bits until the ranges are checked. Narrowed to a 32-bit int first, 4294967301
        // would turn into 5 and pass as a valid count.
        const int64_t xCount = ReadInt(entry, "xCount");
        const int64_t yCount = ReadInt(entry, "yCount");
        const int64_t size = ReadInt(entry, "sizeType");
        m.colorSprite = ReadString(entry, "colorSprite");
        m.mapSprite = ReadString(entry, "mapSprite");
        auto isCount = [](int64_t count) {
            return count >= 1 && count <= CatalogueFormat::MAX_TILES_A_SIDE;
        };
        // Tile keys are read back by splitting at "_", so a masterpiece key holding one would
        // put its tiles in the wrong places.
        if (m.uniqueKey.empty() || m.uniqueKey.find('_') != std::string::npos || !isCount(xCount) ||
            !isCount(yCount) || !CatalogueFormat::IsSize(size) || m.colorSprite.empty() ||
            m.mapSprite.empty()) {
            Warn("masterpiece " + entry.dump() + " on floor " + std::to_string(floor) +
                 " is not a valid masterpiece; left out");
            return std::nullopt;
        }
        // Comes after the other checks, so an invalid entry does not claim its key and a valid one
        // later in the list can still use it.
        if (!keys.insert(m.uniqueKey).second) {
            Warn("masterpiece \"" + m.uniqueKey + "\" is listed twice; the second is left out");
            return std::nullopt;
        }
        m.xCount = static_cast<int>(xCount);
        m.yCount = static_cast<int>(yCount);
        m.sizeType = static_cast<int>(size);
        return m;
    }

    // The masterpiece keys accepted so far, on all floors together, so a repeat on another floor
    // is refused too.
    std::set<std::string> keys;
};

}  // namespace

CatalogueReader::Reading CatalogueReader::Read(std::string_view text) {
    Reader reader;
    reader.Run(text);
    // The move is spelled out because a member of a local object is not moved implicitly on
    // return; without it the whole catalogue would be copied.
    return std::move(reader.reading);
}

}  // namespace Quillfen::Palomir
