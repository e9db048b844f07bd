// The labels of a screen or popup and their string keys: each label shows its key's text in the
// current language whenever it is shown, and again at once when the language changes while it
// is.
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
    void OnDisable() override;

private:
    void Show();
};

}  // namespace Quillfen::Palomir
