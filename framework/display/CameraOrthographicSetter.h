// Sets the size of the camera on its own object once, when created: 6.24 on screens of 9:16 or
// narrower, which gain height, and 5.12 (half the reference height) on wider ones.
#pragma once

#include "engine/Behaviour.h"

namespace Quillfen {

class CameraOrthographicSetter : public engine::Behaviour {
public:
    static constexpr float TALL_SIZE = 6.24f;
    static constexpr float WIDE_SIZE = 5.12f;

protected:
    void Awake() override;
};

}  // namespace Quillfen
