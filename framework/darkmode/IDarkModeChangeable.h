// Something that shows a light and a dark look and is told which one to show.
#pragma once

namespace Quillfen {

class IDarkModeChangeable {
public:
    virtual ~IDarkModeChangeable() = default;
    virtual void DarkModeChanged(bool darkMode) = 0;
};

}  // namespace Quillfen
