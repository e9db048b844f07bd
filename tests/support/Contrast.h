// The contrast measure the tests judge colours by: the engine's WCAG 2.1 ratio.
#pragma once

#include "engine/ColorContrast.h"

namespace testing_support {

using engine::ContrastRatio;
using engine::RelativeLuminance;

}  // namespace testing_support
