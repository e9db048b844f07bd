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
        using Limits = std::numeric_limits<int32_t>;
        // Unsigned first: 2^64 - 1 read as a signed value is -1.
        const bool fits = it->is_number_unsigned()
                              ? it->get<uint64_t>() <= static_cast<uint64_t>(Limits::max())
                              : it->is_number_integer() && it->get<int64_t>() >= Limits::min() &&
                                    it->get<int64_t>() <= Limits::max();
        if (!fits)
            return std::nullopt;
        data.backgroundTextureIndex = it->get<int32_t>();
    }
    return data;
}

}  // namespace Quillfen::Palomir
