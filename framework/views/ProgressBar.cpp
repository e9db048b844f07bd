/*
 * Writes the progress to the gauge's fill as given; without a gauge, nothing happens.
 */
#include "framework/views/ProgressBar.h"

namespace Quillfen {

void ProgressBar::SetProgress(float value) {
    if (engine::Image* gauge = frontGauge.Get())
        gauge->fillAmount = value;
}

}  // namespace Quillfen
