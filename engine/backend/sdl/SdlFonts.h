// Text through SDL2_ttf, with faces from a lookup (by default the platform's: fontconfig's on the
// desktop, the bundled ones on the web): a Latin face first, then a Korean face and a Japanese
// one where there is one, chosen glyph by glyph so that Hangul never shows as boxes. Needs no
// window. SDL2_ttf is loaded, and the faces looked up, on a worker thread from construction on,
// and the first call that needs the faces waits for it; each face file opens once, when first
// used, and is set to each size as it is needed (opened per size with an SDL_ttf older than
// 2.0.18); fonts stay open while this object lives. Use it from one thread.
//
// Layout rules, shared by Measure and Render so that a measured box always holds its text: lines
// break at '\n'; with a wrap width, lines wrap after words (before a space, or around a CJK
// ideograph or kana), a word wider than the width is cut between code points, and the spaces at
// a wrap are dropped. Every line is one line height of the first face apart (times the style's
// line spacing), baselines aligned across faces.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Fonts.h"
#include "engine/backend/sdl/FaceLookup.h"

struct SDL_Surface;

namespace engine {

class SdlFonts final : public ITextMeasurer {
public:
    using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    // Starts looking the faces up; when none is found the error is logged (by the first call that
    // waits for the lookup) and HasFaces() is false.
    SdlFonts();
    explicit SdlFonts(FaceLookup lookup);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Waits for the lookup. Without faces, Measure gives the engine's estimate
    // (Fonts::Estimate) and Render nothing.
    bool HasFaces() const;

    Vector2 Measure(std::string_view text, const TextStyle& style, float wrapWidth) override;

    // The text laid out as Measure lays it out, in white on a transparent ARGB8888 surface, each
    // line placed by the horizontal part of the style's alignment; the caller tints it with the
    // style's colour. Null for text with nothing to draw or when there is no face.
    SurfacePtr Render(std::string_view text, const TextStyle& style, float wrapWidth);

    // The file of the face that draws this code point (regular weight), or an empty path when no
    // face has it.
    std::filesystem::path FaceFileFor(char32_t codePoint);

    // fontconfig's faces on the desktop, the bundled ones (BundledFaces) in the web build.
    static FaceLookup PlatformFaces();

    // For tests: the fonts open now.
    size_t OpenFonts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
