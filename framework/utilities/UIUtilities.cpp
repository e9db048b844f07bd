#include "framework/utilities/UIUtilities.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Quillfen {

namespace {

// A canvas below another one is laid out as a plain rectangle; the screen scale lives on the
// canvas at the root of the tree.
float ScaleOf(const engine::Canvas& canvas) {
    const engine::Canvas* root = &canvas;
    for (const engine::GameObject* o = canvas.gameObject()->parent(); o != nullptr;
         o = o->parent()) {
        if (const auto* c = o->GetComponent<engine::Canvas>())
            root = c;
    }
    const float scale = root->scaleFactor();
    return scale > 0 ? scale : 1.0f;
}

float ScaleAbove(const engine::RectTransform& element) {
    const engine::Canvas* canvas = engine::Canvas::Of(element.gameObject());
    return canvas != nullptr ? ScaleOf(*canvas) : 1.0f;
}

engine::Vector2 ScreenSize() {
    const engine::Vector2Int s = engine::Engine::Current().screenSize;
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}

// The length in bytes of the UTF-8 sequence that starts with `lead`; stray continuation bytes
// count as one character each so that damaged text still moves forward.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

}  // namespace

float UIUtilities::GetScreenWidth(const engine::RectTransform& element) {
    return ScreenSize().x / ScaleAbove(element);
}

float UIUtilities::GetScreenHeight(const engine::RectTransform& element) {
    return ScreenSize().y / ScaleAbove(element);
}

float UIUtilities::GetScreenWidth(const engine::Canvas& canvas) {
    return ScreenSize().x / ScaleOf(canvas);
}

float UIUtilities::GetScreenHeight(const engine::Canvas& canvas) {
    return ScreenSize().y / ScaleOf(canvas);
}

bool UIUtilities::IsContainsInRect(engine::Vector2 screenPos, const engine::RectTransform& rect,
                                   engine::Vector2& localPos) {
    const std::optional<engine::Vector2> local = rect.ScreenPointToLocalPoint(screenPos);
    if (!local)
        return false;
    const engine::Vector2 size = rect.size();
    localPos = *local + size * 0.5f;
    return localPos.x >= 0 && localPos.x <= size.x && localPos.y >= 0 && localPos.y <= size.y;
}

float UIUtilities::MatchWidthOrHeight() {
    const engine::Vector2 s = ScreenSize();
    return s.y * 9 / 16 >= s.x ? 0.0f : 1.0f;
}

void UIUtilities::SetResolutionScale(engine::RectTransform& transform) {
    const engine::Vector2 s = ScreenSize();
    const float reference = static_cast<float>(BasicScreenWidth) / BasicScreenHeight * s.y;
    if (reference <= 0)
        return;
    const float a = s.x / reference;
    if (a < 1)
        transform.localScale = {a * transform.localScale.x, a * transform.localScale.y, 1};
}

engine::Rect UIUtilities::GetScreenCoordinates(const engine::RectTransform& element) {
    const auto corners = element.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

std::string UIUtilities::LetterWrapText(engine::Text& text, const std::string& str) {
    const float boxWidth = text.transform().rect().width;
    std::string result;
    std::string line;
    size_t i = 0;
    while (i < str.size()) {
        const size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(str[i])), str.size() - i);
        const size_t lineBefore = line.size();
        line.append(str, i, length);
        text.text = line;
        const float needed = text.preferredWidth();
        if (str[i] == '\n') {
            result += line;
            line.clear();
        } else if (needed >= boxWidth && lineBefore > 0) {
            // The character goes to the next line and is measured again there. A character that
            // is too wide even alone (lineBefore == 0) stays where it is, so every character
            // is placed after at most two tries and the wrapping always ends.
            line.resize(lineBefore);
            result += line;
            result += '\n';
            line.clear();
            continue;
        }
        i += length;
    }
    if (!line.empty())
        result += line;
    text.text.clear();
    return result;
}

}  // namespace Quillfen
