/*
 * Turns the application save into JSON text and back; reading fills a fresh record and hands it
 * out only if the members it finds have usable types and values.
 */
#include "game/app/AppSaveData.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Json.h"

namespace Quillfen::Palomir {

std::string AppSaveData::ToJson() const {
    // Ordered, so the members come out in the order of the record.
    nlohmann::ordered_json json;
    json["version"] = version;
    json["backgroundTextureIndex"] = backgroundTextureIndex;
    return json.dump();
}

std::optional<AppSaveData> AppSaveData::FromJson(std::string_view text) {
    const nlohmann::json json = engine::Json::Parse(text);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    AppSaveData data;
    if (auto it = json.find("version"); it != json.end()) {
        if (!it->is_string())
            return std::nullopt;
        data.version = it->get<std::string>();
    }
    if (auto it = json.find("backgroundTextureIndex"); it != json.end()) {
        if (!it->is_number_integer())
            return std::nullopt;
        const auto index = it->get<int64_t>();
        // The range is tested on the 64-bit value before narrowing: 4294967296 cast straight to 32
        // bits would become 0 and pass for a real choice.
        if (index < std::numeric_limits<int32_t>::min() ||
            index > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        data.backgroundTextureIndex = static_cast<int32_t>(index);
    }
    return data;
}

}  // namespace Quillfen::Palomir
