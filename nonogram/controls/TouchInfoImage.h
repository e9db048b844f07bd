// The small label above the finger during a drag: the length of the run, or "X" where a release
// would mark nothing. The play screen is laid out so that world and screen coordinates agree.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Text;
}

namespace Quillfen::Nonogram {

class TouchInfoImage : public engine::Behaviour {
public:
    // Lifts the label a tenth of the screen above the finger, so the finger does not hide it;
    // taken again from the screen at every placement.
    engine::Vector3 PLUS_POS;
    engine::Text* text = nullptr;

    void SetPosition(engine::Vector3 wPos);
    void SetText(std::string_view str);

protected:
    void Awake() override;
};

}  // namespace Quillfen::Nonogram
