// The labels of a popup and their string keys: each label shows its key's text in the current
// language whenever the popup opens, so a language changed while the popup was hidden shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/Text.h"

namespace Quillfen::Palomir {

class LocalizedTexts : public engine::Behaviour {
public:
    // The labels belong to this object's tree.
    std::vector<std::pair<engine::Text*, std::string>> texts;

    void Add(engine::Text* label, std::string key);

protected:
    void OnEnable() override;
};

}  // namespace Quillfen::Palomir
