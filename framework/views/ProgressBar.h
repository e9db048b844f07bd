// A gauge: the front image filled to the progress.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace Quillfen {

class ProgressBar : public engine::Behaviour {
public:
    // A filled image.
    engine::Weak<engine::Image> frontGauge;

    // 0 shows an empty gauge, 1 a full one.
    void SetProgress(float value);
};

}  // namespace Quillfen
