// Gives a graphic drawn straight on the background (a title, the tagline, the page dots, the
// lives) the colour of the current look and of the chosen background: the dark look's colour
// in the dark mode and on a dark picture (BackgroundLook), the light look's otherwise. It
// follows the dark-mode switch and the background choice while active, as DarkModeColor does.
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "framework/darkmode/DarkModeBehaviour.h"
#include "game/ui/ThemeColor.h"

namespace Quillfen::Palomir {

class BackgroundInk : public DarkModeBehaviour {
public:
    ThemeColor color;
    engine::Weak<engine::Graphic> graphic;

    // Puts the graphic's colour in the hands of a BackgroundInk of `color`, in place of the
    // DarkModeColor the kit gave it, and applies the present look.
    static void Follow(engine::Graphic& graphic, ThemeColor color);

    void DarkModeChanged(bool darkMode) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    engine::Event<int>::Id subscription = 0;
};

}  // namespace Quillfen::Palomir
