/*
 * Packs a text and its shape values into one byte string, so equal keys mean equal values bit for
 * bit.
 */
#include "engine/backend/sdl/TextShapeKey.h"

namespace engine {

namespace {

template <typename T>
void AppendBytes(std::string& key, const T& value) {
    // Raw bytes are compared, so a wrapWidth of 0.0f and one of -0.0f make different keys.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

void TextShapeKey(std::string& key, std::string_view text, const TextStyle& style, float wrapWidth,
                  int column) {
    key.assign(text);
    key += '\0';
    AppendBytes(key, style.fontSize);
    AppendBytes(key, style.bold);
    AppendBytes(key, style.lineSpacing);
    AppendBytes(key, style.glyphWidth);
    AppendBytes(key, column);
    AppendBytes(key, wrapWidth);
}

}  // namespace engine
