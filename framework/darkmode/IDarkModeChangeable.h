// Something that shows a light and a dark look.
#pragma once

namespace Quillfen {

class IDarkModeChangeable {
public:
    virtual ~IDarkModeChangeable() = default;
    virtual void DarkModeChanged(bool darkMode) = 0;
};

}  // namespace Quillfen
