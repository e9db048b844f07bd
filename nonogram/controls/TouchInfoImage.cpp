/*
 * Places the drag label at the given position plus an offset that Awake takes from the screen
 * height: 192 for a height of 1920.
 */
#include "nonogram/controls/TouchInfoImage.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Quillfen::Nonogram {

void TouchInfoImage::Awake() {
    PLUS_POS = {0, engine::Engine::Current().screenSize.y / 10.0f, 0};
}

void TouchInfoImage::SetPosition(engine::Vector3 wPos) {
    transform().SetPosition(wPos + PLUS_POS);
}

void TouchInfoImage::SetText(std::string_view str) {
    // A null text is allowed and leaves the call without effect.
    if (text != nullptr && text->text != str)
        text->text.assign(str);
}

}  // namespace Quillfen::Nonogram
