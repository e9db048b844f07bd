/*
 * Converts the save record to JSON text and back. Reading is all or nothing: values gather in a
 * local record that is returned only once both members have passed.
 */
#include "game/app/AppSaveData.h"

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
        // The range of int32_t is the only limit tested: 3000000000 refuses the whole text, while
        // -1 or 99 is kept, since the number of backgrounds is not known here.
        const std::optional<int32_t> index = engine::Json::Int32(*it);
        if (!index)
            return std::nullopt;
        data.backgroundTextureIndex = *index;
    }
    return data;
}

}  // namespace Quillfen::Palomir
