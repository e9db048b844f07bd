// Whether the screen has a notch or cut-out that takes room from the top or bottom.
#pragma once

namespace Quillfen {

class SafeNotch {
public:
    // True when the safe area is less tall than the screen.
    static bool IsIOSNotchDesign();
};

}  // namespace Quillfen
