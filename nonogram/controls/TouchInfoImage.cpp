#include "nonogram/controls/TouchInfoImage.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Quillfen::Nonogram {

namespace {

engine::Vector3 TenthOfTheScreen() {
    return {0, engine::Engine::Current().screenSize.y / 10.0f, 0};
}

}  // namespace

void TouchInfoImage::Awake() {
    PLUS_POS = TenthOfTheScreen();
}

void TouchInfoImage::SetPosition(engine::Vector3 wPos) {
    // The screen may have changed size since the label was made.
    PLUS_POS = TenthOfTheScreen();
    transform().SetPosition(wPos + PLUS_POS);
}

void TouchInfoImage::SetText(std::string_view str) {
    // A null text is allowed and leaves the call without effect.
    if (text != nullptr && text->text != str)
        text->text.assign(str);
}

}  // namespace Quillfen::Nonogram
