// The on/off mark of one option row: an engine Switch that slides to show the option's value and,
// on its knob, a check mark that is shown exactly when the option is on. The row's button decides
// what a press does, so the switch itself does not take clicks. The switch's colours follow the
// dark-mode switch like every kit element.
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Switch.h"
#include "framework/darkmode/DarkModeBehaviour.h"

namespace Quillfen::Palomir {

class OptionToggle : public DarkModeBehaviour {
public:
    engine::Switch* toggle = nullptr;
    engine::GameObject* checkMark = nullptr;

    bool IsOn() const { return toggle->isOn(); }
    // Puts the mark at `on` at once, as a popup shows its values when it opens.
    void Show(bool on);
    // Slides the mark to `on`, as a press of the row does.
    void Change(bool on);

    void DarkModeChanged(bool darkMode) override;

    // Builds a switch named `name` under `parent`, centred at `position`, with its toggle.
    static OptionToggle* Build(engine::GameObject* parent, std::string name,
                               engine::Vector2 position);
};

}  // namespace Quillfen::Palomir
