// A label that names a floor of a hall ("Floor 2") in the current language each time it is
// shown, and again when the language changes while it is.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/Text.h"

namespace Quillfen::Palomir {

class FloorCaption : public engine::Behaviour {
public:
    // On this object's tree.
    engine::Text* label = nullptr;
    // 1 for the first floor.
    int floorNumber = 1;

    // The floor's name in the current language.
    static std::string FloorName(int floorNumber);
    // Names another floor from now on.
    void SetFloor(int number);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
};

}  // namespace Quillfen::Palomir
