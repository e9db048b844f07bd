// The application save: the version of its layout and the chosen background. Its text form is
// compact JSON with exactly the members "version" then "backgroundTextureIndex".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillfen::Palomir {

struct AppSaveData {
    // Written, never compared on reading.
    std::string version = "1.0.1";
    // An index into the background choices.
    int32_t backgroundTextureIndex = 0;

    std::string ToJson() const;
    // Members that are missing keep their defaults and unknown members are ignored. Empty for
    // text that is not a JSON object (engine::Json reads it), or a member of the wrong type or
    // out of range.
    static std::optional<AppSaveData> FromJson(std::string_view text);
};

}  // namespace Quillfen::Palomir
